/*
 * Defines what each bet accepts and returns, and builds the position lists of the tables. A
 * position's index ties it to its stake, so the order in which the lists are filled is part of the
 * contract. The racetrack's spots follow the board's: first the 37 numbers, then the four
 * sections.
 */
#include "games/live_roulette/rules/positions.h"

#include "games/live_roulette/rules/racetrack.h"

#include <algorithm>

namespace quelmarin::games::live_roulette {

Terms terms_of(roulette::BetKind kind)
{
    using enum roulette::BetKind;
    switch (kind) {
    case trio:
        return {2, 5000, 12};
    case straight:
        return {2, 5000, 35};
    case split:
        return {2, 6000, 17.5};
    case corner:
        return {2, 6000, 8.75};
    case street:
        return {2, 8000, 12};
    case line:
        return {10, 50000, 6};
    case column:
        return {10, 30000, 3};
    case dozen:
        return {10, 50000, 3};
    case even_chance:
        break;
    }
    return {10, 50000, 2};
}

// `spot` must be below 41. Spot 5 returns 35 like a straight bet, and spot 37 is the first
// section, which returns 3; the limits are the same for both.
Terms terms_of_racetrack(std::size_t spot)
{
    const double betVal = spot < number_count ? terms_of(roulette::BetKind::straight).betVal
                                              : sections()[spot - number_count].betVal;
    return {10, 50000, betVal};
}

bool BetPosition::covers(int number) const
{
    return std::ranges::find(numbers, number) != numbers.end();
}

Positions board_positions()
{
    Positions positions;
    for (const roulette::BetPosition& position : roulette::EuropeanBoard().positions)
        positions.push_back({terms_of(position.kind), position.numbers});
    return positions;
}

Positions board_and_racetrack_positions()
{
    Positions positions = board_positions();
    std::size_t spot = 0;
    for (int number = 0; number < number_count; ++number)
        positions.push_back({terms_of_racetrack(spot++), {number}});
    for (const Section& section : sections())
        positions.push_back({terms_of_racetrack(spot++), section.numbers});
    return positions;
}

// `stakes` needs an entry for each position, in the same order. With 10 on the straight 5 and 20
// on the Tier section, a result of 5 returns 10 * 35 + 20 * 3 = 410, and a result of 0 returns
// nothing.
double temp_winCalculation_fn(const Positions& positions, std::span<const double> stakes, int result)
{
    double sum = 0;
    for (std::size_t index = 0; index < positions.size(); ++index)
        if (positions[index].covers(result))
            sum += stakes[index] * positions[index].betVal;
    return sum;
}

} // namespace quelmarin::games::live_roulette
