/*
 * Turns the player's clicks into changes of the draw board and repaints the view from it. Controls
 * that bet ask board_ for the change and then call show_board, which reads stakes, credit and
 * total afresh. Positions, chips and toggles get their handlers when betting opens and lose them
 * when it closes; the other buttons keep theirs and obey only while they are on. Credit and total
 * live in the session state, which board_ works on through its purse.
 */
#include "games/draw/betting.h"

#include "games/draw/view/switches.h"
#include "net/numbers.h"
#include "session/sound_bank.h"

namespace quelmarin::games::draw {
namespace {

namespace sound_bank = session::sound_bank;

/// Betting is open down to this many seconds, but in this last one the buttons no longer change.
constexpr int last_open_second = 11;
constexpr auto invitation = "PLACE YOUR CHIPS";

QString message_for(DrawBoard::Refusal refusal)
{
    switch (refusal) {
    case DrawBoard::Refusal::credit:
        return "TOPUP PLEASE!";
    case DrawBoard::Refusal::position_limit:
        return "MAXIMUM BET IS:" + net::plain(maxVal);
    case DrawBoard::Refusal::total_limit:
        return "MAXIMUM BET IS:" + net::plain(max_total);
    case DrawBoard::Refusal::minimum:
        return "MINIMUM BET IS:" + net::plain(minVal);
    case DrawBoard::Refusal::none:
        // An accepted chip also ends here, so the invitation replaces an earlier refusal.
        break;
    }
    return invitation;
}

// Asks is_on at the moment of the press, so a button that has been turned off ignores presses
// though its handler stays. The button is held by reference and must outlive the handler.
stage::PointerHandler while_on(const ui::Button& button, stage::Action action)
{
    return [&button, action = std::move(action)] {
        if (is_on(button))
            action();
    };
}

} // namespace

Betting::Betting(session::Visit& visit, DrawView& view, Handlers handlers)
    : sfs_global_(visit.sfs_global), sounds_(visit.sounds), view_(view), handlers_(std::move(handlers)),
      board_(purse_of(sfs_global_))
{
    sfs_global_.total_bet = 0;
    sfs_global_.previous_total = 0;
    // coinValue and the chip marked in the rack must agree, since addCoin places coinValue.
    // front() needs a rack with at least one chip.
    sfs_global_.coinValue = view_.chips.chips().front()->value();
    view_.chips.select(view_.chips.chips().front()->value());
    set_on(view_.print_enable_btn, sfs_global_.print_enabled);
    set_on(view_.autoclaim_enable_btn, sfs_global_.autoClaim_enabled);

    view_.double_btn.on_press = while_on(view_.double_btn, [this] { double_bet(); });
    view_.clear_btn.on_press = while_on(view_.clear_btn, [this] { clear_all_bet(); });
    view_.previous_btn.on_click = while_on(view_.previous_btn, [this] { repeat_bet(); });
    // The parameter handlers was moved from above, so only the member handlers_ still holds the
    // actions.
    view_.bet_btn.on_click = while_on(view_.bet_btn, handlers_.on_bet);
    view_.info_btn.on_press = while_on(view_.info_btn, handlers_.on_info);
}

void Betting::open_if_in_time()
{
    // With 11 seconds left betting still opens; with 10 it closes instead.
    if (sfs_global_.time_remaining < last_open_second)
        return disableBetting_fn();
    view_.info_txt.set_text(invitation);
    enableBetting_fn();
    sounds_.play(sound_bank::place_your_bets);
}

void Betting::enableBetting_fn()
{
    // Must come before blackAndWhite_buttons below, which does nothing while open_ is false.
    open_ = true;
    for (int position = 0; position < position_count; ++position) {
        view_.positions[position]->on_click = [this, position] { addCoin(position); };
        view_.positions[position]->on_right_press = [this, position] { remove_lastBet(position); };
    }
    view_.chips.arm(ui::ChipRack::Trigger::click, [this](int value) { coin_select_fn(value); });
    view_.print_enable_btn.on_press = [this] { sfs_global_.print_enabled = flip(view_.print_enable_btn); };
    view_.autoclaim_enable_btn.on_press = [this] {
        sfs_global_.autoClaim_enabled = flip(view_.autoclaim_enable_btn);
    };
    view_.show_betting_open(true);
    blackAndWhite_buttons();
    handlers_.on_open_changed(true);
}

// May run when betting is already closed; on_open_changed(false) is then sent again. The empty
// offers turn the buttons off here because blackAndWhite_buttons leaves them alone once open_ is
// false.
void Betting::disableBetting_fn()
{
    open_ = false;
    for (DrawPosition* position : view_.positions)
        position->on_click = position->on_right_press = nullptr;
    view_.chips.disarm();
    view_.print_enable_btn.on_press = view_.autoclaim_enable_btn.on_press = nullptr;
    view_.show_betting_open(false);
    view_.show_offers({});
    handlers_.on_open_changed(false);
}

void Betting::clear_all_bet_position()
{
    board_.clear();
    show_board();
}

void Betting::correct_balance(double balance)
{
    // With a balance of 100 and 30 on the board, the credit becomes 70.
    sfs_global_.player_credit = balance - sfs_global_.total_bet;
    show_board();
}

void Betting::addCoin(int position)
{
    const DrawBoard::Refusal refusal = board_.place(position, sfs_global_.coinValue);
    view_.info_txt.set_text(message_for(refusal));
    if (refusal != DrawBoard::Refusal::none)
        return;
    sounds_.play(sound_bank::click_sound);
    show_board();
}

void Betting::remove_lastBet(int position)
{
    if (!board_.undo(position))
        return;
    sounds_.play(sound_bank::clear_sound);
    show_board();
}

void Betting::coin_select_fn(int value)
{
    view_.info_txt.set_text(invitation);
    sfs_global_.coinValue = value;
    sounds_.play(sound_bank::coin_clickSnd);
    view_.chips.select(value);
}

void Betting::double_bet()
{
    if (!board_.double_up())
        return;
    sounds_.play(sound_bank::click_sound);
    show_board();
}

void Betting::clear_all_bet()
{
    sounds_.play(sound_bank::click_sound);
    board_.take_back_all();
    show_board();
}

void Betting::repeat_bet()
{
    if (!board_.repeat())
        return;
    sounds_.play(sound_bank::click_sound);
    show_board();
}

void Betting::show_board()
{
    for (int position = 0; position < position_count; ++position)
        view_.positions[position]->Show_BetPos_Value(board_.values()[position]);
    view_.player_credit_txt.set_text(net::two_decimals(sfs_global_.player_credit));
    view_.totalBet_txt.set_text(net::two_decimals(sfs_global_.total_bet));
    blackAndWhite_buttons();
}

void Betting::blackAndWhite_buttons()
{
    // With 12 seconds left a bet still updates the buttons; with 11 it counts, but they keep their
    // look.
    if (open_ && sfs_global_.time_remaining > last_open_second)
        view_.show_offers(board_.offers());
}

} // namespace quelmarin::games::draw
