/*
 * Runs the betting: a press on a number or a button changes the Stakes, and the tiles, totals and
 * buttons are then redrawn from them. The total bet and the credit are read from the session's
 * shared globals. open() empties the table and wires the controls, close() stops the betting but
 * leaves the stakes, and show_buttons() derives what is visible from open_ and the total bet.
 */
#include "games/wheel_card_race/spin_table/spin_table.h"

#include "games/wheel_card_race/spin_table/ten_numbers.h"
#include "session/headline.h"
#include "session/sound_bank.h"

namespace quelmarin::games::wheel_card_race {

using namespace session::sound_bank;

SpinTable::SpinTable(session::Visit& visit, TableView& view, stage::Action on_short_of_credit)
    : visit_(visit), sfs_global_(visit.sfs_global), view_(view),
      on_short_of_credit_(std::move(on_short_of_credit)), stakes_(ten_numbers::count, purse_of(sfs_global_))
{
    session::display_common_hud_txts(sfs_global_, view_.player_name_txt, view_.player_credit_txt);
    sfs_global_.previous_total = 0;
    sfs_global_.coinValue = ten_numbers::first_chip;
    view_.rack.select(ten_numbers::first_chip);
    arm_chips();
    // open_ is still false here, so this also hides the betting buttons.
    reset_values_fn();
}

void SpinTable::open()
{
    // Must come before the reset, which ends in show_buttons() and reads open_.
    open_ = true;
    reset_values_fn();
    wire_controls();
    view_.status_txt.set_text("Place your bets");
}

void SpinTable::close()
{
    open_ = false;
    view_.rack.disarm();
    view_.rack.set_dimmed(true);
    // The number tiles stay in view on a closed table, so their handlers have to go.
    for (NumberPosition* position : view_.positions)
        position->on_press = nullptr;
    // The buttons need no unwiring: hidden, they cannot be hit.
    show_buttons();
    view_.totalwin_txt.set_text(net::two_decimals(0));
}

void SpinTable::show_totals()
{
    view_.total_bet_txt.set_text(net::two_decimals(sfs_global_.total_bet));
    view_.show_credit(sfs_global_.player_credit);
}

void SpinTable::reset_values_fn()
{
    // Drops the stakes as played. The CLEAR button uses take_back_all() instead, which returns
    // them.
    stakes_.clear();
    sfs_global_.win_amount = 0;
    view_.totalwin_txt.set_text(net::two_decimals(0));
    view_.mark_winner(std::nullopt);
    show_stakes();
}

void SpinTable::wire_controls()
{
    arm_chips();
    for (int number = 0; number < ten_numbers::count; ++number)
        view_.positions[number]->on_press = [this, number] { addBets_fn(number); };

    // Picks the event once, as a pointer to member, for the three buttons that follow the design's
    // trigger. DOUBLE, CLEAR and the numbers act on a press in either case.
    const auto on_tap = view_.design.trigger == ui::ChipRack::Trigger::click ? &stage::Node::on_click
                                                                             : &stage::Node::on_release;
    view_.even_btn.*on_tap = [this] { bet_on_every_other(0); };
    view_.odd_btn.*on_tap = [this] { bet_on_every_other(1); };
    view_.previous_btn.*on_tap = [this] { prevBet_fn(); };
    view_.double_btn.on_press = [this] { double_fn(); };
    view_.clear_btn.on_press = [this] { clearAll_fn(); };
}

void SpinTable::arm_chips()
{
    view_.rack.arm(view_.design.trigger, [this](int value) { coin_select_fn(value); });
    view_.rack.set_dimmed(false);
}

void SpinTable::coin_select_fn(int value)
{
    sfs_global_.coinValue = value;
    view_.rack.select(value);
    visit_.sounds.play(s2w_coin_select_snd);
}

void SpinTable::addBets_fn(int number)
{
    const Stakes::Refusal refusal = addCoin_fn(number);
    // A refusal for a reason other than credit passes without sound or notice.
    if (refusal == Stakes::Refusal::none)
        visit_.sounds.play(s2w_chipplace);
    else if (refusal == Stakes::Refusal::credit)
        on_short_of_credit_();
}

Stakes::Refusal SpinTable::addCoin_fn(int number)
{
    const Stakes::Refusal refusal =
        stakes_.try_place(number, sfs_global_.coinValue, ten_numbers::stake_limit);
    // The view changes only when the chip was taken. The first chip also brings up DOUBLE and
    // CLEAR and hides PREVIOUS.
    if (refusal == Stakes::Refusal::none) {
        view_.positions[number]->show_stake(stakes_[number]);
        view_.totalwin_txt.clear();
        show_totals();
        show_buttons();
    }
    return refusal;
}

void SpinTable::bet_on_every_other(int first)
{
    // Each number is tried by itself, from the lowest up, and a refusal does not undo the others.
    // With a credit of 12 and a chip of 5, the numbers 0 and 2 get a chip and 4, 6 and 8 do not.
    for (int number = first; number < ten_numbers::count; number += 2)
        addCoin_fn(number);
    visit_.sounds.play(s2w_button_snd);
}

void SpinTable::double_fn()
{
    // The whole total counts, also the stakes that are too high to be doubled.
    if (!stakes_.can_afford(sfs_global_.total_bet)) {
        on_short_of_credit_();
        return;
    }
    // Placing a stake on top of itself doubles it. A stake of 3000 would become 6000, over the
    // limit of 5000, so it stays at 3000.
    for (int number = 0; number < ten_numbers::count; ++number)
        stakes_.try_place(number, stakes_[number], ten_numbers::stake_limit);
    show_stakes();
    visit_.sounds.play(s2w_button_snd);
}

void SpinTable::clearAll_fn()
{
    stakes_.take_back_all();
    show_stakes();
    visit_.sounds.play(s2w_removechip);
}

void SpinTable::prevBet_fn()
{
    stakes_.repeat();
    view_.totalwin_txt.clear();
    show_stakes();
}

void SpinTable::show_stakes()
{
    for (int number = 0; number < ten_numbers::count; ++number)
        view_.positions[number]->show_stake(stakes_[number]);
    show_totals();
    show_buttons();
}

/// A button shows only while it can act, so its handler has nothing left to test.
void SpinTable::show_buttons()
{
    const bool staked = sfs_global_.total_bet > 0;
    view_.odd_btn.set_visible(open_);
    view_.even_btn.set_visible(open_);
    // Hidden as soon as there is a stake, so repeat() starts from an empty table.
    view_.previous_btn.set_visible(open_ && !staked && stakes_.can_repeat());
    for (stage::Node* button : view_.shown_with_a_stake)
        button->set_visible(open_ && staked);
}

} // namespace quelmarin::games::wheel_card_race
