/*
 * Pins the betting rules of a draw board and the movement of its spin by driving both directly,
 * with no client around them. The board works through a purse on plain numbers that the tests set
 * and read back, so credit can be changed between two calls. The spin test steps a motion by hand
 * and compares where it ends with its target.
 */
#include "games/draw/draw_board.h"
#include "games/draw/spin_motion.h"

#include <gmock/gmock.h>

#include <cmath>

namespace quelmarin::games::draw {
namespace {

using Refusal = DrawBoard::Refusal;

// The numbers stand before the board because members are built in order and the purse works on
// them.
struct Board : testing::Test {
    double player_credit = 0;
    double total_bet = 0;
    double previous_total = 0;
    DrawBoard board{purse_of(*this)};
};

TEST_F(Board, TheFirstFailingTestRefusesAChip)
{
    // 5049 less 4950 leaves 99, so a chip of 100 fails on credit although 5050 would break the
    // position limit too: credit is tested first. With 100 in hand the same chip fails on the
    // limit, while 50, which makes 5000, is taken.
    player_credit = 5049;
    ASSERT_EQ(board.place(0, 4950), Refusal::none);
    EXPECT_EQ(board.place(0, 100), Refusal::credit);
    player_credit = 100;
    EXPECT_EQ(board.place(0, 100), Refusal::position_limit);
    EXPECT_EQ(board.place(0, 50), Refusal::none);
    EXPECT_EQ(board.place(1, 50), Refusal::none);
    EXPECT_EQ(player_credit, 0);

    // Doubling is not held to the limits, so it can carry the total past max_total. Position 0
    // then reports its own limit, the empty position 2 that of the total.
    player_credit = 1e7;
    while (total_bet <= max_total)
        ASSERT_TRUE(board.double_up());
    EXPECT_EQ(board.place(0, 1), Refusal::position_limit);
    EXPECT_EQ(board.place(2, 1), Refusal::total_limit);
}

TEST_F(Board, UndoTakesBackWholeStepsAndNothingFromAnEmptyPosition)
{
    player_credit = 100;
    board.place(0, 5);
    board.place(0, 2);
    board.double_up();
    EXPECT_FALSE(board.undo(1));
    // The stake went 5, 7, 14. The doubling comes off as one step, then each chip.
    for (const double left : {7, 5, 0}) {
        EXPECT_TRUE(board.undo(0));
        EXPECT_EQ(board.values()[0], left);
    }
    EXPECT_FALSE(board.undo(0));
    EXPECT_EQ(player_credit, 100);
}

TEST_F(Board, DoublingIsOfferedBeforeItIsCoveredAndRepeatingNeedsAnEmptyBoard)
{
    // With 19 left the doubling is offered yet refused, as 19 falls short of the doubled total of
    // 20. Clearing pays nothing back here, so the repeat takes the credit from 19 to 9, too little
    // for another 10.
    player_credit = 29;
    board.place(3, 10);
    EXPECT_TRUE(board.offers().double_up);
    EXPECT_FALSE(board.double_up());

    board.remember();
    EXPECT_FALSE(board.repeat());
    board.clear();
    EXPECT_TRUE(board.repeat());
    EXPECT_EQ(board.values()[3], 10);
    board.clear();
    EXPECT_EQ(player_credit, 9);
    EXPECT_FALSE(board.repeat());
}

TEST(SpinMotion, NeverTurnsBackAndRestsOnItsTargetHoweverLateItLearnsIt)
{
    for (const int told_at : {0, 70, 120, SpinMotion::length - 1}) {
        // One counter walks through the pairs of start and target: position_count + 2 starts at 1
        // and aims at 2.
        for (int pair = 0; pair < position_count * position_count; ++pair) {
            const int target = pair % position_count;
            SpinMotion motion(pair / position_count);
            // The three steps past the length show that a finished motion does not drift off its
            // target.
            for (int step = 0; step < SpinMotion::length + 3; ++step) {
                if (step == told_at)
                    motion.aim_at(target);
                const double before = motion.travel();
                motion.step();
                ASSERT_GE(motion.travel(), before);
            }
            // The travel may hold whole turns, so the remainder by 360 measures the miss: 725
            // against a target at 5 gives 0.
            ASSERT_NEAR(std::remainder(motion.travel() - target * degrees_per_position, 360), 0, 1e-6);
        }
    }
}

} // namespace
} // namespace quelmarin::games::draw
