/*
 * Checks the list of live roulette positions, whose order is the index that stakes are sent under,
 * and the racetrack shortcuts that point back into it. Indices 0 to 155 are the board, 156 to 192
 * the racetrack's single numbers and 193 to 196 its four sections. The shortcuts are held against
 * the board positions they bet on and against the order of the wheel.
 */
#include "games/live_roulette/rules/positions.h"
#include "games/live_roulette/rules/racetrack.h"
#include "standin/games/roulette_board.h"

#include <gmock/gmock.h>

#include <set>

namespace quelmarin::games::live_roulette {
namespace {

TEST(LivePositions, HaveTheirLimitsAndRatesInWireOrder)
{
    struct Row {
        std::size_t last;
        double least, most, rate;
    };
    const Positions positions = board_and_racetrack_positions();
    ASSERT_EQ(positions.size(), 197u);
    std::size_t index = 0;
    // The index is never reset, so a row covers everything after the previous row's last up to and
    // including its own: {38, ...} checks 2 to 38, the 37 single numbers. The size check above
    // keeps the final row inside the list.
    for (const Row& row : std::vector<Row>{{1, 2, 5000, 12},
                                           {38, 2, 5000, 35},
                                           {98, 2, 6000, 17.5},
                                           {120, 2, 6000, 8.75},
                                           {132, 2, 8000, 12},
                                           {143, 10, 50000, 6},
                                           {146, 10, 30000, 3},
                                           {149, 10, 50000, 3},
                                           {155, 10, 50000, 2},
                                           {192, 10, 50000, 35},
                                           {193, 10, 50000, 3},
                                           {194, 10, 50000, 4.5},
                                           {195, 10, 50000, 3.5},
                                           {196, 10, 50000, 5}}) {
        for (; index <= row.last; ++index) {
            const Terms& terms = positions[index];
            EXPECT_EQ(std::tie(terms.minValue, terms.maxValue, terms.betVal),
                      std::tie(row.least, row.most, row.rate))
                << index;
        }
    }
}

TEST(LivePositions, CoverWhatTheStandInPaysOn)
{
    std::vector<standin::Cover> covers;
    for (const BetPosition& position : board_positions())
        covers.push_back(position.numbers);
    EXPECT_EQ(covers, standin::single_zero_board());
}

TEST(Racetrack, EveryResultWinsItsNumberAndOneSection)
{
    const Positions positions = board_and_racetrack_positions();
    for (int result = 0; result < number_count; ++result) {
        const auto wins = [result](const BetPosition& position) { return position.covers(result); };
        // Taking the first match also proves that no earlier racetrack number covers the result:
        // 17 must be found at 173. A result that nothing covers gives 197 and fails.
        EXPECT_EQ(std::find_if(positions.begin() + 156, positions.end(), wins) - positions.begin(),
                  156 + result);
        EXPECT_EQ(std::count_if(positions.begin() + 193, positions.end(), wins), 1) << result;
    }
}

TEST(Racetrack, AShortcutCoversTheNumbersThatItLights)
{
    const Positions board = board_positions();
    for (std::size_t spot = 0; spot < racetrack_spot_count; ++spot) {
        const RacetrackShortcut shortcut = shortcut_of(spot);
        // A set, because two bet points may cover the same number, while Neighbours must list it
        // just once.
        std::set<int> covered;
        for (const std::size_t point : shortcut.BetPoints)
            covered.insert(board[point].numbers.begin(), board[point].numbers.end());
        EXPECT_THAT(covered, testing::UnorderedElementsAreArray(shortcut.Neighbours)) << spot;
    }
}

TEST(Racetrack, ANumberComesFirstAmongItsWheelNeighbours)
{
    const std::vector<int>& order = roulette::EuropeanBoard().wheel_order;
    for (std::size_t place = 0; place < order.size(); ++place) {
        // The remainder closes the list into a ring: with 37 pockets, place 35 yields places 35,
        // 36, 0, 1 and 2, so the middle one is place 0.
        const auto at = [&](std::size_t steps) { return order[(place + steps) % order.size()]; };
        const std::vector<int> five = shortcut_of(static_cast<std::size_t>(at(2))).Neighbours;
        EXPECT_EQ(five.front(), at(2));
        EXPECT_THAT(five, testing::UnorderedElementsAre(at(0), at(1), at(2), at(3), at(4)));
    }
}

} // namespace
} // namespace quelmarin::games::live_roulette
