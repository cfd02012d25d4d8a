/*
 * Checks and applies each change to the stakes of a draw and keeps, for each position, the list of
 * amounts that built its stake. place, double_up and repeat add to that list, and undo takes off
 * its last entry. Stake and list must therefore change together.
 */
#include "games/draw/draw_board.h"

namespace quelmarin::games::draw {

DrawBoard::Offers DrawBoard::offers() const
{
    const bool staked = purse_.total_bet > 0;
    return {.double_up = staked && stakes_.can_afford(purse_.total_bet),
            .clear_and_bet = staked,
            .repeat = !staked && stakes_.can_repeat()};
}

DrawBoard::Refusal DrawBoard::place(int position, double chip)
{
    // All checks come before any change, so a refused chip leaves no trace. A total of 999,990 can
    // take a chip of 10 but not one of 20.
    if (const auto refusal = stakes_.refusal(position, chip, maxVal); refusal != Stakes::Refusal::none)
        return refusal == Stakes::Refusal::credit ? Refusal::credit : Refusal::position_limit;
    if (purse_.total_bet + chip > max_total)
        return Refusal::total_limit;
    if (stakes_[position] + chip < minVal)
        return Refusal::minimum;

    stakes_.place(position, chip);
    bet_array_[position].push_back(chip);
    return Refusal::none;
}

bool DrawBoard::undo(int position)
{
    std::vector<double>& steps = bet_array_[position];
    if (stakes_[position] <= 0 || steps.empty())
        return false;
    stakes_.take_back(position, steps.back());
    steps.pop_back();
    return true;
}

bool DrawBoard::double_up()
{
    if (purse_.total_bet <= 0 || !stakes_.can_afford(2 * purse_.total_bet))
        return false;
    // Must precede double_all: a stake of 20 records a step of 20 and becomes 40, so one undo
    // returns it to 20.
    record_step(stakes_.values());
    stakes_.double_all();
    return true;
}

bool DrawBoard::repeat()
{
    if (!offers().repeat)
        return false;
    record_step(stakes_.rebet_values());
    stakes_.repeat();
    return true;
}

void DrawBoard::take_back_all()
{
    // Has to run before clear, which would leave nothing to give back.
    stakes_.take_back_all();
    clear();
}

void DrawBoard::clear()
{
    stakes_.clear();
    bet_array_ = {};
}

void DrawBoard::record_step(std::span<const double> amounts)
{
    for (int position = 0; position < position_count; ++position)
        bet_array_[position].push_back(amounts[position]);
}

} // namespace quelmarin::games::draw
