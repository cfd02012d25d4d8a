/*
 * Turns clicks on the board into stakes and keeps chips, figures and buttons in step with them.
 * Clicks reach addCoin_fn, which either places the chip in hand or erases; the stakes are kept in
 * stakes_, while credit, total and chip value are read from the session record that the game
 * shares. addBetting_fn and removeBetting_fn open and close the table by giving and taking away
 * handlers. Methods that change stakes redraw the chips first and then end in board_emptied,
 * stakes_placed or show_figures, so that buttons and figures follow the new state.
 */
#include "games/live_roulette/betting_table.h"

#include "games/live_roulette/rules/racetrack.h"
#include "net/numbers.h"
#include "session/sound_bank.h"

namespace quelmarin::games::live_roulette {

namespace {

constexpr stage::Sound chip_sound{"snd_roul_bet"};
constexpr stage::Sound button_sound{"click1"};

/// The handler while betting is open, and none otherwise.
stage::PointerHandler while_open(bool open, stage::Action handler)
{
    return open ? stage::PointerHandler(std::move(handler)) : nullptr;
}

/// A button that shows but has no handler looks it.
void arm(ui::Button& button, stage::PointerHandler on_press)
{
    // The handler has to be tested before the move on the next line, which may leave it empty.
    button.set_dimmed(!on_press);
    button.on_press = std::move(on_press);
}

} // namespace

// Members are initialised in the order the class declares them: has_shortcuts_ selects the list of
// positions, and the length of that list sizes stakes_. Reordering the declarations would break
// this.
BettingTable::BettingTable(session::Visit& visit, TableView& view, const Edition& edition)
    : sfs_global_(visit.sfs_global), sounds_(visit.sounds), view_(view), has_shortcuts_(!edition.live()),
      positions_(has_shortcuts_ ? board_positions() : board_and_racetrack_positions()),
      stakes_(positions_.size(), purse_of(sfs_global_))
{
    sfs_global_.total_bet = sfs_global_.previous_total = sfs_global_.win_amount = 0;
    choose_chip(smallest_chip);
    removeBetting_fn();

    for (ui::ChipButton* button : view_.chip_buttons)
        button->on_press = [this, value = button->value()] { choose_chip(value); };
    // Set once and not touched by arm_positions, so a glow still showing when betting closes goes
    // out as the pointer leaves.
    for (std::size_t position = 0; position < positions_.size(); ++position)
        view_.board.spot(position).on_out = [this] { view_.board.hide_glow_fn(); };
    if (has_shortcuts_)
        wire_shortcut_hover();
    view_.remove_btn.on_press = [this] { remove_Sel_coin(); };
    view_.doubleUp_btn.on_click = [this] { doubleUp_fn(); };
    view_.rules.close_btn.on_press = [this] { view_.rules.hide(); };
    view_.msg_minimum.on_click = [this] { view_.msg_minimum.hide(); };
}

void BettingTable::wire_shortcut_hover()
{
    const std::vector<stage::Clip*>& spots = view_.board.racetrack();
    for (std::size_t spot = 0; spot < spots.size(); ++spot) {
        // The capture refers to the board's own vector and not to the local name, so the handler
        // stays valid after this function returns. The numbers in Neighbours serve as indices into
        // that same vector.
        spots[spot]->on_over = [&spots, spot] {
            spots[spot]->goto_and_stop(2);
            for (const int number : shortcut_of(spot).Neighbours)
                spots[static_cast<std::size_t>(number)]->goto_and_stop(2);
        };
        // Resetting the whole track saves remembering which neighbours were lit.
        spots[spot]->on_out = [&spots] {
            for (stage::Clip* any : spots)
                any->goto_and_stop(1);
        };
    }
}

// Opening and closing

void BettingTable::addBetting_fn()
{
    sent_ = false;
    view_.show_info({});
    view_.show_prompt("Place your bets");
    view_.totalBets_text.clear();
    view_.tip.hide();
    sounds_.play(session::sound_bank::place_your_bets);
    arm_positions(true);
    arm_shortcuts(true);
    offer_rebet();
    // The button is armed here but stays hidden until the first chip, when stakes_placed shows it.
    arm(view_.clearAllBet_btn, [this] { clearAllBets_fn(); });
    arm(view_.gamerules, [this] { view_.rules.show(); });
}

void BettingTable::close_unsent()
{
    // The order matters: removeBetting_fn marks the stakes as sent, and the next line takes that
    // back.
    removeBetting_fn();
    sent_ = false;
}

void BettingTable::removeBetting_fn()
{
    sent_ = true;
    view_.show_info({});
    show_stake_buttons(false);
    view_.rebet_btn.hide();
    arm_positions(false);
    arm_shortcuts(false);
    for (ui::Button* button : {&view_.clearAllBet_btn, &view_.rebet_btn, &view_.gamerules})
        arm(*button, nullptr);
    view_.rules.hide();
}

void BettingTable::offer_rebet()
{
    if (!stakes_.can_repeat())
        return;
    view_.rebet_btn.show();
    arm(view_.rebet_btn, [this] { rebet_fn(); });
}

// Closing replaces the handlers with none, so a late click cannot change stakes that have gone
// out.
void BettingTable::arm_positions(bool open)
{
    for (std::size_t position = 0; position < positions_.size(); ++position) {
        stage::Clip& spot = view_.board.spot(position);
        spot.on_click = while_open(open, [this, position] { addCoin_fn(std::array{position}); });
        spot.on_right_press = while_open(open, [this, position] { rgtClick_rmvCoin_fn(position); });
        spot.on_over = while_open(
            open, [this, position] { view_.board.glowPositions_fn(positions_[position].numbers); });
    }
}

void BettingTable::arm_shortcuts(bool open)
{
    if (!has_shortcuts_)
        return;
    for (std::size_t spot = 0; spot < racetrack_spot_count; ++spot)
        view_.board.racetrack()[spot]->on_press =
            while_open(open, [this, spot] { addCoin_fn(shortcut_of(spot).BetPoints); });
}

// The chip in hand

void BettingTable::choose_chip(double value)
{
    // Both values are set, so that a chip chosen during eraser mode also ends it and becomes the
    // one to return to.
    sfs_global_.coinValue = last_coin_val_ = value;
    view_.mark_chip(value);
}

void BettingTable::remove_Sel_coin()
{
    // A chip value of 0 is what erasing() tests for. A second press stores that 0 as the last
    // chip: from 10 in hand, the first press leaves 10 and 0, the second 0 and 0. That is why
    // reset_coin_val falls back to the smallest chip.
    last_coin_val_ = std::exchange(sfs_global_.coinValue, 0);
    view_.mark_chip(0);
}

void BettingTable::reset_coin_val()
{
    if (erasing())
        choose_chip(last_coin_val_ > 0 ? last_coin_val_ : smallest_chip);
}

// Changing the stakes

void BettingTable::addCoin_fn(std::span<const std::size_t> positions)
{
    // Decided once: emptying the board ends eraser mode, and the rest of a shortcut must not get chips.
    const bool erase = erasing();
    for (const std::size_t position : positions) {
        if (erase)
            clrSingleCoin_fn(position);
        else
            place_chip(position);
    }
    show_figures();
}

void BettingTable::place_chip(std::size_t position)
{
    const double chip = sfs_global_.coinValue;
    const Terms& terms = positions_[position];
    // Nothing is staked until credit, upper limit and minimum have been passed. The minimum
    // applies to the stake as it would be after this chip, so small chips cannot build up to it:
    // with a minimum of 10, a first chip of 5 brings up the notice and leaves the position empty,
    // and so does the next.
    const Stakes::Refusal refusal = stakes_.refusal(position, chip, terms.maxValue);
    if (refusal == Stakes::Refusal::credit) {
        view_.show_info("Insufficient Balance");
    } else if (refusal == Stakes::Refusal::limit) {
        view_.show_info("Maximum allowed bet is : " + net::plain(terms.maxValue));
    } else if (stakes_[position] + chip < terms.minValue) {
        view_.msg_minimum.show();
    } else {
        stakes_.place(position, chip);
        view_.board.displayCoins_fn(position, stakes_[position]);
        view_.show_info({});
        stakes_placed();
    }
}

void BettingTable::rgtClick_rmvCoin_fn(std::size_t position)
{
    clrSingleCoin_fn(position);
    show_figures();
}

void BettingTable::clrSingleCoin_fn(std::size_t position)
{
    // Takes the whole stake off the position, not just the last chip. The total tested below must
    // already be without it.
    stakes_.take_back(position);
    view_.board.displayCoins_fn(position, 0);
    if (sfs_global_.total_bet == 0)
        board_emptied();
}

void BettingTable::clearAllBets_fn()
{
    sounds_.play(button_sound);
    clearAll_coins_fn();
    view_.totalBets_text.clear();
}

void BettingTable::clearAll_coins_fn()
{
    // TOTAL BET is left alone here, because resetToZero_fn also comes this way and must keep the
    // figure of a round that was sent. Callers see to it themselves.
    stakes_.take_back_all();
    redraw_chips();
    board_emptied();
    view_.show_credit(sfs_global_.player_credit);
}

void BettingTable::doubleUp_fn()
{
    sounds_.play(button_sound);
    // Each position is offered its present stake once more, so 5 becomes 10, and is held to its
    // own limit.
    for (std::size_t position = 0; position < positions_.size(); ++position)
        stakes_.try_place(position, stakes_[position], positions_[position].maxValue);
    redraw_chips();
    show_figures();
}

void BettingTable::rebet_fn()
{
    const double credit = sfs_global_.player_credit;
    // Stakes on the board count as credit because they are given back before the old ones are
    // placed. With a credit of 30, 20 on the board and 50 spun last, 30 + 20 covers 50 and the
    // rebet goes ahead.
    if (credit > 0 && credit + sfs_global_.total_bet >= sfs_global_.previous_total) {
        clearAll_coins_fn();
        stakes_.repeat();
        redraw_chips();
        stakes_placed();
    }
    // Needed for the case where the credit falls short, since stakes_placed has hidden the button
    // otherwise.
    view_.rebet_btn.hide();
    show_figures();
}

// The result

double BettingTable::return_on(int result) const
{
    return temp_winCalculation_fn(positions_, stakes_.values(), result);
}

std::vector<double> BettingTable::win_values() const
{
    std::vector<double> returns;
    // The index is the result: entry 17 holds what the present stakes would return if 17 came up.
    for (int result = 0; result < number_count; ++result)
        returns.push_back(return_on(result));
    return returns;
}

void BettingTable::winCoins_fn(int result)
{
    // The winning chips have to be lifted first, as resetToZero_fn redraws the positions without
    // stakes.
    for (std::size_t position = 0; position < positions_.size(); ++position)
        if (positions_[position].covers(result))
            view_.board.lift_chip(position, view_.lifted_chips);
    resetToZero_fn();
}

void BettingTable::resetToZero_fn()
{
    // Clearing comes before clearAll_coins_fn, whose take_back_all would otherwise return the
    // played stakes to the credit.
    stakes_.clear();
    clearAll_coins_fn();
    if (!sent_)
        view_.totalBets_text.clear();
}

// Keeping the view in step

void BettingTable::stakes_placed()
{
    sounds_.play(chip_sound);
    view_.rebet_btn.hide();
    show_stake_buttons(true);
}

void BettingTable::board_emptied()
{
    show_stake_buttons(false);
    // This only makes the button visible. Its handler comes from offer_rebet, and removeBetting_fn
    // takes it away, so after closing it shows dimmed.
    if (stakes_.can_repeat())
        view_.rebet_btn.show();
    reset_coin_val();
}

void BettingTable::show_stake_buttons(bool shown)
{
    // Spin_btn is a pointer and may be null, in which case it is passed over.
    for (ui::Button* button :
         {&view_.doubleUp_btn, &view_.remove_btn, &view_.clearAllBet_btn, view_.Spin_btn})
        if (button)
            button->set_visible(shown);
}

void BettingTable::redraw_chips()
{
    for (std::size_t position = 0; position < positions_.size(); ++position)
        view_.board.displayCoins_fn(position, stakes_[position]);
}

void BettingTable::show_figures()
{
    // Both figures come from the record, so this has to be called after the stakes have changed.
    view_.show_credit(sfs_global_.player_credit);
    view_.totalBets_text.set_text(net::plain(sfs_global_.total_bet));
}

} // namespace quelmarin::games::live_roulette
