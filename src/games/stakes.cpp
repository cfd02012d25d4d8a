/*
 * Keeps the stakes of a board and the purse in step. Bets, doubling, repeats and give-backs all go
 * through `place`, so the credit falls by what the board and the total gain. `resume` and `clear`
 * write the board directly and leave the credit alone.
 */
#include "games/stakes.h"

#include <algorithm>
#include <numeric>

namespace quelmarin::games {

Stakes::Refusal Stakes::refusal(std::size_t position, double amount, double limit) const
{
    if (!can_afford(amount))
        return Refusal::credit;
    return value_[position] + amount > limit ? Refusal::limit : Refusal::none;
}

void Stakes::place(std::size_t position, double amount)
{
    // Nothing is tested here; a negative amount moves points back to the credit.
    value_[position] += amount;
    purse_.total_bet += amount;
    purse_.player_credit -= amount;
}

Stakes::Refusal Stakes::try_place(std::size_t position, double amount, double limit)
{
    const Refusal found = refusal(position, amount, limit);
    if (found == Refusal::none)
        place(position, amount);
    return found;
}

double Stakes::take_back(std::size_t position, double amount)
{
    // Never more than is there: with 30 on the position, asking for 50 gives back 30, and the
    // default of infinity gives back the whole stake.
    amount = std::min(amount, value_[position]);
    place(position, -amount);
    return amount;
}

void Stakes::take_back_all()
{
    for (std::size_t position = 0; position < size(); ++position)
        take_back(position);
}

void Stakes::double_all()
{
    for (std::size_t position = 0; position < size(); ++position)
        place(position, value_[position]);
}

void Stakes::remember()
{
    rebet_value_ = value_;
    // Resumed stakes are on the board but not in the total, and a repeat must be able to pay for them.
    purse_.previous_total = std::accumulate(value_.begin(), value_.end(), 0.0);
}

void Stakes::repeat()
{
    // This comes first, or it would take the repeated stakes off again.
    take_back_all();
    for (std::size_t position = 0; position < size(); ++position)
        place(position, rebet_value_[position]);
}

void Stakes::resume(std::span<const double> stakes)
{
    std::ranges::fill(value_, 0);
    std::ranges::copy(stakes.first(std::min(stakes.size(), size())), value_.begin());
}

void Stakes::clear()
{
    std::ranges::fill(value_, 0);
    purse_.total_bet = 0;
}

} // namespace quelmarin::games
