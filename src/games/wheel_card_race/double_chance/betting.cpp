/*
 * Turns presses on cells, rows, columns and command buttons into stakes, and keeps the board, the
 * totals and the button lights in step with them. Every added amount passes through stakes_ first
 * and is then noted in coins_array_, from which a right press takes it back. The chosen chip, the
 * credit and the total bet live in the session record shared with the rest of the game. Handlers
 * exist only between enableListeners_fn and disableListeners_fn.
 */
#include "games/wheel_card_race/double_chance/betting.h"

#include "session/sound_bank.h"

namespace quelmarin::games::double_chance {
namespace {

using namespace session::sound_bank;
using stage::PointerEvent;

// A repeat at exactly 6 seconds is still accepted; at 5 it is ignored.
constexpr int least_seconds_to_repeat = 6;

void set_lit(ui::Button& command, bool lit)
{
    command.goto_and_stop(lit ? 2 : 1);
}

void disarm(stage::Node& control)
{
    control.on_press = control.on_click = control.on_right_press = control.on_over = control.on_out = nullptr;
}

} // namespace

// seconds_left is kept as a reference, so later checks read the running countdown and not its
// value at construction. The referenced variable must outlive this object.
Betting::Betting(session::global& record, TableView& view, GameSounds& sounds, const int& seconds_left)
    : sfs_global_(record), view_(view), sounds_(sounds), seconds_left_(seconds_left),
      stakes_(position_count, purse_of(record))
{
    sfs_global_.previous_total = 0;
    sfs_global_.coinValue = chip_values.front();
    clearAll_fn();
    disableListeners_fn();
}

void Betting::enableListeners_fn()
{
    open_ = true;
    // Clearing comes before arming: it drops the last round's stakes, takes the lines off their
    // closed frame and, through show_purse, sets the repeat, clear and double lights.
    clearAll_fn();

    for (int position = 0; position < position_count; ++position)
        arm_cell(position);
    for (int digit = 0; digit < digit_count; ++digit) {
        arm_line(view_.board.row(digit), row_positions(digit), true);
        arm_line(view_.board.column(digit), column_positions(digit), false);
    }
    arm_commands();

    view_.chips.select(static_cast<int>(sfs_global_.coinValue));
    for (ui::Button* command : {&view_.even_btn, &view_.odd_btn, &view_.info_btn})
        set_lit(*command, true);
    view_.set_dimmed(false);
    view_.totals.clear_total_bet();
    view_.totals.clear_win();
}

// Leaves stakes_ and coins_array_ alone, so the caller can still read and send the stakes after
// closing. A caller that wants an empty board calls clearAll_fn as well.
void Betting::disableListeners_fn()
{
    open_ = false;
    for (int position = 0; position < position_count; ++position)
        disarm(view_.board.cell(position));
    for (ui::Button* line : view_.board.lines()) {
        disarm(*line);
        line->goto_and_stop(line_frame::closed);
    }
    for (ui::Button* command : view_.commands()) {
        disarm(*command);
        set_lit(*command, false);
    }
    view_.chips.disarm();
    // Only the highlight goes. The choice stays in coinValue, and enableListeners_fn lights it
    // again.
    view_.chips.select(0);
    view_.set_dimmed(true);

    view_.tooltip.hide();
    view_.tooltip_row_col.hide();
    view_.info_screen.hide();
    view_.menu.hide();
}

void Betting::clearAll_fn()
{
    stakes_.clear();
    for (int position = 0; position < position_count; ++position) {
        coins_array_[position].clear();
        view_.board.cell(position).show_stake(0);
    }
    for (ui::Button* line : view_.board.lines())
        line->goto_and_stop(line_frame::normal);
    show_purse();
}

void Betting::arm_cell(int position)
{
    StakeCell& cell = view_.board.cell(position);
    cell.on_press = [this, position](PointerEvent& event) {
        // The stake changes under a resting pointer, so the tooltip is refreshed here and does not
        // wait for the next hover.
        bet_on_each({position});
        show_cell_win(position, event.position);
    };
    cell.on_right_press = [this, position](PointerEvent& event) {
        sounds_.play(click_sound);
        removeBets_fn(position);
        show_cell_win(position, event.position);
    };
    cell.on_over = [this, position](PointerEvent& event) { show_cell_win(position, event.position); };
    cell.on_out = [this] {
        view_.tooltip.hide();
        view_.tooltip_row_col.hide();
    };
}

// The handlers copy the positions, since the caller's list is a temporary, but refer to the line
// itself. Rows show their sum on hover; columns show it only after a press.
void Betting::arm_line(ui::Button& line, const Positions& positions, bool sum_on_hover)
{
    line.on_press = [this, &line, positions](PointerEvent& event) {
        bet_on_line(line, positions, event.position);
    };
    line.on_right_press = [this, &line, positions](PointerEvent& event) {
        remove_from_line(line, positions, event.position);
    };
    line.on_over = [this, &line, positions, sum_on_hover](PointerEvent& event) {
        line.goto_and_stop(line_frame::lit);
        if (sum_on_hover)
            show_line_sum(positions, event.position);
    };
    line.on_out = [this, &line] {
        line.goto_and_stop(line_frame::normal);
        view_.tooltip_row_col.hide();
    };
}

void Betting::arm_commands()
{
    view_.chips.arm(ui::ChipRack::Trigger::click, [this](int value) { coin_select_fn(value); });
    view_.repeat_btn.on_click = [this] { rebetEvent_fn(); };
    view_.clear_btn.on_press = [this] { clearMouseEvent_fn(); };
    view_.double_btn.on_press = [this] { doubleBetEvent_fn(); };
    view_.even_btn.on_press = [this] { bet_on_each(parity_positions(0)); };
    view_.odd_btn.on_press = [this] { bet_on_each(parity_positions(1)); };
    view_.info_btn.on_press = [this] {
        view_.info_screen.hide();
        view_.menu.show();
    };
}

void Betting::coin_select_fn(int value)
{
    sfs_global_.coinValue = value;
    sounds_.play(coin_clickSnd);
    view_.chips.select(value);
}

void Betting::bet_on_each(const Positions& positions)
{
    // One sound serves the whole group. Each position is then tried on its own, so a refusal does
    // not hold back the others, and a group may end up partly staked.
    if (stakes_.can_afford(sfs_global_.coinValue))
        sounds_.play(coin_snd);
    for (const int position : positions)
        displayBet_fn(position);
}

void Betting::bet_on_line(ui::Button& line, const Positions& positions, QPointF pointer)
{
    // This looks at the price of one chip, not of the whole line; displayBet_fn still judges each
    // cell.
    if (sfs_global_.player_credit <= sfs_global_.coinValue)
        return;
    line.goto_and_stop(line_frame::lit);
    bet_on_each(positions);
    show_line_sum(positions, pointer);
}

void Betting::remove_from_line(ui::Button& line, const Positions& positions, QPointF pointer)
{
    line.goto_and_stop(line_frame::normal);
    sounds_.play(clear_sound);
    for (const int position : positions)
        removeBets_fn(position);
    show_line_sum(positions, pointer);
}

void Betting::clearMouseEvent_fn()
{
    sounds_.play(click_sound);
    // The refund has to come first, because clearAll_fn empties the stakes without returning them.
    stakes_.take_back_all();
    clearAll_fn();
    invite_if_idle();
}

void Betting::rebetEvent_fn()
{
    // A board that already bears a stake refuses the repeat, so repeated stakes are not laid over
    // new ones.
    if (!stakes_.can_repeat() || seconds_left_ < least_seconds_to_repeat || sfs_global_.total_bet > 0)
        return;
    sounds_.play(click_sound);
    stakes_.repeat();
    for (int position = 0; position < position_count; ++position)
        if (stakes_[position] > 0)
            note_added(position, stakes_[position]);
    view_.totals.clear_win();
    show_purse();
}

// Adds to each cell its own stake as one further amount. A cell with 10 and 10 becomes 10, 10 and
// 20, and a right press then brings it from 40 back to 20. A cell that is refused keeps its stake,
// without a message.
void Betting::doubleBetEvent_fn()
{
    for (int position = 0; position < position_count; ++position) {
        const double value = stakes_[position];
        if (value > 0 &&
            stakes_.try_place(position, value, field_at(position).maxvalue) == Stakes::Refusal::none)
            note_added(position, value);
    }
    sounds_.play(click_sound);
    show_purse();
}

void Betting::displayBet_fn(int position)
{
    switch (stakes_.try_place(position, sfs_global_.coinValue, field_at(position).maxvalue)) {
    case Stakes::Refusal::none:
        note_added(position, sfs_global_.coinValue);
        view_.totals.clear_win();
        show_purse();
        break;
    case Stakes::Refusal::credit:
        view_.status_bar.announce("Not enough balance");
        break;
    case Stakes::Refusal::limit:
        view_.status_bar.announce("Maximum bet amount reached");
        break;
    }
}

// Undoes the latest amount on the cell. On an empty cell nothing is returned, and only the
// invitation may follow.
void Betting::removeBets_fn(int position)
{
    if (std::vector<double>& coins = coins_array_[position]; !coins.empty()) {
        sounds_.play(clear_sound);
        stakes_.take_back(position, coins.back());
        coins.pop_back();
        view_.board.cell(position).show_stake(stakes_[position]);
        show_purse();
    }
    invite_if_idle();
}

// Call this only after stakes_ has accepted the amount: the cell is redrawn from stakes_, while
// the amount itself goes on the take-back list.
void Betting::note_added(int position, double amount)
{
    coins_array_[position].push_back(amount);
    view_.board.cell(position).show_stake(stakes_[position]);
}

void Betting::show_cell_win(int position, QPointF pointer)
{
    view_.tooltip.tell(stakes_[position] * field_at(position).winvalue, pointer);
}

void Betting::show_line_sum(const Positions& positions, QPointF pointer)
{
    double sum = 0;
    for (const int position : positions)
        sum += stakes_[position];
    view_.tooltip_row_col.tell(sum, pointer);
}

void Betting::show_purse()
{
    const double total = sfs_global_.total_bet;
    view_.totals.show_total_bet(total);
    view_.totals.show_balance(sfs_global_.player_credit);
    // The light is only a display. The handler stays armed while betting is open, which is why
    // rebetEvent_fn checks the conditions again, along with the time left.
    set_lit(view_.repeat_btn, total <= 0 && stakes_.can_repeat());
    set_lit(view_.clear_btn, total > 0);
    set_lit(view_.double_btn, total > 0 && stakes_.can_afford(2 * total));
}

// Speaks only on an empty board, before the cut-off, and when the credit covers the first chip
// value.
void Betting::invite_if_idle()
{
    if (seconds_left_ > cut_off_mark && sfs_global_.total_bet <= 0 && stakes_.can_afford(chip_values.front()))
        view_.status_bar.announce("Place Your Bets");
}

} // namespace quelmarin::games::double_chance
