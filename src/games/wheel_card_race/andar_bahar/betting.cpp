/*
 * Takes the player's stakes for a round and keeps the table's buttons and figures in step with
 * them. `add_betting_fn` and `remove_betting_fn` flip `open_`, which `wire_controls` turns into
 * live or dead handlers and `show_buttons` into lit or dimmed buttons. A press on a position goes
 * through `place`, which asks `Stakes` and redraws that position alone; the caller then refreshes
 * the totals. Total and credit are read from the session record, the same one that the stakes'
 * purse is made from.
 */
#include "games/wheel_card_race/andar_bahar/betting.h"

#include "net/numbers.h"
#include "session/headline.h"

namespace quelmarin::games::wheel_card_race::andar_bahar {

Betting::Betting(session::global& record, TableView& view, TableSounds& sounds)
    : sfs_global_(record), view_(view), sounds_(sounds), stakes_(position::count, purse_of(record))
{
    stakes_.clear();
    sfs_global_.previous_total = 0;
    sfs_global_.coinValue = chips.front();
    view_.rack.select(chips.front());
    view_.rack.arm(ui::ChipRack::Trigger::press, [this](int value) { coin_selection_fn(value); });
    session::display_common_hud_txts(sfs_global_, view_.player_name_txt, view_.player_credit_txt);
    view_.show_win(0);
    // `open_` is still false here, so the betting buttons start dimmed until `add_betting_fn`.
    show_totals();
}

void Betting::add_betting_fn()
{
    // Set first, since `show_stakes` and `wire_controls` both depend on the flag.
    open_ = true;
    stakes_.clear();
    show_stakes();
    view_.show_win(0);
    wire_controls();
    for (BetPosition* place : view_.positions)
        place->play_glow();
}

void Betting::remove_betting_fn()
{
    open_ = false;
    wire_controls();
    show_buttons();
}

void Betting::wire_controls()
{
    const auto wire = [this](stage::Node& control, stage::PointerHandler handler) {
        // A null handler is what shuts a control. The chip rack is armed once in the constructor
        // and is not touched here, so a chip can be chosen between rounds too.
        control.on_press = open_ ? std::move(handler) : nullptr;
    };
    for (int at = 0; at < position::count; ++at)
        wire(*view_.positions[at], [this, at] { betting_fn(at); });
    wire(view_.clear_btn, [this] { clear_all_fn(); });
    wire(view_.double_btn, [this] { double_fn(); });
    wire(view_.repeat_btn, [this] { rebet_fn(); });
    wire(view_.info_btn, [this] { view_.history_page.show_history(); });
    wire(view_.music_btn, [this] { toggle_music(); });
    view_.info_btn.goto_and_stop(open_ ? 2 : 1);
    view_.show_sound_on(!sounds_.mute());
}

void Betting::coin_selection_fn(int value)
{
    sfs_global_.coinValue = value;
    view_.rack.select(value);
    sounds_.play(ab_select_cn_snd);
}

void Betting::betting_fn(int at)
{
    if (!place(at, sfs_global_.coinValue))
        return;
    show_totals();
    sounds_.play(ab_chipPlace);
}

void Betting::clear_all_fn()
{
    if (sfs_global_.total_bet <= 0)
        return;
    stakes_.take_back_all();
    show_stakes();
    view_.clear_btn.goto_and_play(2);
    sounds_.play(ab_btn_snd);
}

void Betting::double_fn()
{
    if (sfs_global_.total_bet <= 0)
        return;
    // Each stake is placed again on itself, and a refusal does not stop the loop. With 100 on
    // small, 50 on andar and 60 of credit left, small is refused and stays at 100, while andar
    // still goes to 100.
    for (const int at : position::table_order) {
        if (stakes_[at] > 0)
            place(at, stakes_[at]);
    }
    show_totals();
    view_.double_btn.goto_and_play(2);
    sounds_.play(ab_btn_snd);
}

void Betting::rebet_fn()
{
    if (!can_repeat())
        return;
    stakes_.repeat();
    show_stakes();
    view_.repeat_btn.goto_and_stop(2);
    sounds_.play(ab_btn_snd);
}

void Betting::toggle_music()
{
    sounds_.toggle();
    view_.show_sound_on(!sounds_.mute());
}

bool Betting::place(int at, double amount)
{
    const Stakes::Refusal refusal = stakes_.try_place(at, amount, maxvalue(at));
    if (refusal == Stakes::Refusal::credit)
        view_.notices.show_insufficient_balance();
    if (refusal == Stakes::Refusal::none)
        view_.positions[at]->show_stake(stakes_[at]);
    return refusal == Stakes::Refusal::none;
}

bool Betting::can_repeat() const
{
    // The table must be empty, so that remembered stakes are not added to new ones.
    return sfs_global_.total_bet == 0 && stakes_.can_repeat();
}

void Betting::show_stakes()
{
    for (int at = 0; at < position::count; ++at)
        view_.positions[at]->show_stake(stakes_[at]);
    show_totals();
}

void Betting::show_totals()
{
    view_.total_bet_txt.set_text(net::two_decimals(sfs_global_.total_bet));
    view_.show_credit(sfs_global_.player_credit);
    show_buttons();
}

void Betting::show_buttons()
{
    const bool staked = open_ && sfs_global_.total_bet > 0;
    view_.clear_btn.set_dimmed(!staked);
    view_.double_btn.set_dimmed(!staked);
    view_.repeat_btn.set_dimmed(!open_ || !can_repeat());
    view_.music_btn.set_dimmed(!open_);
}

} // namespace quelmarin::games::wheel_card_race::andar_bahar
