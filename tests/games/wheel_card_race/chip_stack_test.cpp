/*
 * Checks how an amount is split into chips, largest first, and where each chip lies, in one column
 * or in two.
 */
#include "games/wheel_card_race/chip_stack.h"

#include <gtest/gtest.h>

namespace quelmarin::games::wheel_card_race {
namespace {

std::vector<int> values_of(const std::vector<StackedChip>& chips)
{
    std::vector<int> values;
    for (const StackedChip& chip : chips)
        values.push_back(chip.val);
    return values;
}

TEST(ChipStack, OneColumnSplitsGreedilyAndLeavesARemainderOfOneOut)
{
    // The smallest chip is 2, so a remainder of 1 is left out: 3 gives a single 2, and 1 gives no
    // chip.
    const std::pair<double, std::vector<int>> cases[] = {{1, {}},
                                                         {3, {2}},
                                                         {9, {5, 2, 2}},
                                                         {11, {10}},
                                                         {165, {100, 50, 10, 5}},
                                                         {1025, {500, 500, 10, 10, 5}}};
    for (const auto& [value, chips] : cases)
        EXPECT_EQ(values_of(one_column(value)), chips) << value;
    EXPECT_EQ(one_column(9).back().position, QPointF(0, -2.01));
}

TEST(ChipStack, WhatLiesAboveHalfTheLimitMakesASecondColumn)
{
    // Exactly half the limit still fits in one column: ten chips of 500, the last 9 steps of 0.4
    // up.
    EXPECT_EQ(two_columns(5000, 10000).back().position, QPointF(0, -3.6));

    // 5 over the half: ten chips move to -20, and the chip of 5 starts again at height 0 on the
    // other side.
    const auto just_over = two_columns(5005, 10000);
    ASSERT_EQ(just_over.size(), 11u);
    EXPECT_EQ(just_over[9].position, QPointF(-20, -3.6));
    EXPECT_EQ(just_over[10].position, QPointF(20, 0));

    // Half of 60000 is 60 chips of 500, so index 59 ends the first column and the other ten fill
    // the second.
    const auto tall = two_columns(35000, 60000);
    EXPECT_EQ(tall[59].position.x(), -20);
    EXPECT_EQ(tall[69].position, QPointF(20, -3.6));
}

} // namespace
} // namespace quelmarin::games::wheel_card_race
