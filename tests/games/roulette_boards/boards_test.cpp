/*
 * Checks the two roulette boards and the betting layout drawn from them. Stakes are a plain list
 * indexed by position, so the order of positions decides which bet a stake belongs to, and the
 * first test pins it. The others check what stakes return on each number, and that a chip's place
 * on the table agrees with the numbers its position covers.
 */
#include "games/roulette_boards/betting_layout.h"

#include <gtest/gtest.h>

#include <map>

namespace quelmarin::games::roulette {
namespace {

TEST(Boards, PositionsStandAtTheirWireIndex)
{
    const Board& european = EuropeanBoard();
    const Board& american = AmericanBoard();
    ASSERT_EQ(european.size(), 156U);
    ASSERT_EQ(american.size(), 160U);

    const std::map<std::size_t, std::string> landmarks{{1, "trio_2"},          {2, "pt0"},
                                                       {38, "pt36"},           {41, "split_0_3"},
                                                       {42, "split_1_2"},      {44, "split_4_5"},
                                                       {65, "split_35_36"},    {66, "split_1_4"},
                                                       {77, "split_2_5"},      {98, "split_33_36"},
                                                       {99, "corner_1_2_4_5"}, {120, "corner_32_33_35_36"},
                                                       {121, "street_1"},      {143, "line_11"},
                                                       {144, "column_1"},      {147, "twelve_1"},
                                                       {150, "first_1to18"},   {151, "first_19to36"},
                                                       {152, "odd"},           {153, "even"},
                                                       {154, "red"},           {155, "black"}};
    for (const auto& [index, name] : landmarks)
        EXPECT_EQ(european.positions[index].name, name);

    const std::map<std::size_t, std::string> zero_end{
        {2, "trio_3"},     {3, "pt0"},         {40, "pt37"},       {41, "split_0_1"},
        {42, "split_0_2"}, {43, "split_2_37"}, {44, "split_3_37"}, {45, "split_0_37"}};
    for (const auto& [index, name] : zero_end)
        EXPECT_EQ(american.positions[index].name, name);
    // From here on both boards run alike, four places apart: American 46 is European 42,
    // split_1_2, and American 159 is European 155, black. The shift comes from the extra trio, the
    // extra single number and two more splits around the zeros.
    for (std::size_t index = 46; index < american.size(); ++index)
        EXPECT_EQ(american.positions[index].name, european.positions[index - 4].name);
}

TEST(Boards, StakesReturnOnTheNumbersTheyCover)
{
    struct Case {
        const Board& board;
        std::map<std::string, double> stakes;
        std::map<std::size_t, double> returns;
    };
    // Returns include the stake itself and add up over positions. On 17, a black number, 10 on
    // pt17 gives 360 and 10 on black gives 20, hence 380. On 33 the line, street and corner give 6
    // + 12 + 9 = 27. The last case shows that 37, the American board's second zero, pays neither
    // odd nor column_1, although its value would fit both.
    const std::vector<Case> cases{
        {EuropeanBoard(),
         {{"pt17", 10}, {"black", 10}},
         {{17, 380}, {10, 20}, {11, 20}, {0, 0}, {18, 0}, {19, 0}}},
        {EuropeanBoard(), {{"split_0_3", 5}, {"trio_2", 1}}, {{0, 102}, {1, 0}, {2, 12}, {3, 102}}},
        {EuropeanBoard(), {{"column_2", 10}, {"twelve_3", 10}}, {{23, 30}, {24, 0}, {25, 30}, {26, 60}}},
        {EuropeanBoard(),
         {{"line_11", 1}, {"street_11", 1}, {"corner_29_30_32_33", 1}},
         {{30, 9}, {33, 27}, {36, 6}}},
        {AmericanBoard(),
         {{"trio_1", 1}, {"trio_2", 1}, {"trio_3", 1}},
         {{0, 24}, {1, 12}, {2, 36}, {3, 12}, {37, 24}}},
        {AmericanBoard(), {{"odd", 1}, {"first_19to36", 2}, {"column_1", 4}}, {{37, 0}, {19, 18}, {18, 0}}},
    };
    for (const auto& [board, named, returns] : cases) {
        std::vector<double> stakes(board.size());
        // A misspelt name throws at value() instead of quietly staking nothing. Positions that are
        // not named keep a stake of zero.
        for (const auto& [name, stake] : named)
            stakes[board.index_of(name).value()] = stake;
        for (const auto& [number, amount] : returns)
            EXPECT_EQ(board.win_values(stakes).at(number), amount)
                << named.begin()->first << " on " << number;
    }
}

TEST(BettingLayout, EverySpotIsHitAroundItsChipAndTouchesTheNumbersItCovers)
{
    for (const Board* board : {&EuropeanBoard(), &AmericanBoard()}) {
        BettingLayout layout(*board);
        for (std::size_t index = 0; index < board->size(); ++index) {
            const BetPosition& position = board->positions[index];
            const stage::Clip& spot = layout.spot(index);
            // Compares addresses, so the layout must return the very clip that it stores for the
            // position, even 8 units off centre.
            for (const QPointF slip : {QPointF(-8, -8), QPointF(8, 8), QPointF(8, -8)})
                EXPECT_EQ(layout.hit_test(spot.position() + slip), &spot) << position.name;

            // The contact check below suits only chips that lie on or between the cells they
            // cover. Streets need their own condition, as their three numbers pass the size limit.
            if (position.numbers.size() > 4 || position.kind == BetKind::street)
                continue;
            for (int number = 0; number <= board->last_result(); ++number) {
                const stage::Clip& cell = layout.straight(number);
                // Hit bounds are relative to the cell, so they are moved to its place on the table
                // first. The 5 units of margin let a chip on a shared edge count for the cells on
                // both sides: a corner chip must touch its four cells and no other.
                const QRectF near = cell.hit_bounds().translated(cell.position()).adjusted(-5, -5, 5, 5);
                EXPECT_EQ(near.contains(spot.position()), position.covers(number)) << position.name << number;
            }
        }
    }
}

} // namespace
} // namespace quelmarin::games::roulette
