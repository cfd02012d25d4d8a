/*
 * Checks how the coupon tables show a drawn number, first on a bare CouponWheelSpin stepped frame
 * by frame, then on a whole client driven through TableRig. There play_out answers the round's
 * poll and runs the spin out before the ball, the markers and the info line are read. The last two
 * tests feed history lists in, through the load and through the prize reply, and read the slots
 * back.
 */
#include "games/coupon_roulette/coupon_wheel_spin.h"
#include "stage/text.h"
#include "table_rig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace quelmarin::games::roulette {
namespace {

TEST(CouponSpin, TheBallRunsOutBesideThePocketOfEveryResult)
{
    for (const WheelPlan* plan : {&single_zero_wheel(), &double_zero_wheel()}) {
        for (const int number : plan->board.wheel_order) {
            CouponWheelSpin spin(*plan, number);
            std::vector<CouponWheelSpin::Frame> frames;
            // The loop relies on step() returning an empty value once the spin is over; a spin
            // without an end would hang here instead of failing.
            while (const auto frame = spin.step())
                frames.push_back(*frame);
            ASSERT_EQ(frames.size(), 117U);
            // The final wheel angle follows from the number alone: 17 ends at 17 - 881 = -864
            // degrees.
            EXPECT_EQ(frames.back().wheel_degrees, number - 881);
            const double degrees = frames.back().ball_radians * 180 / std::numbers::pi;
            // remainder() folds the difference into -180 to 180, so whole turns drop out: 725
            // against 3 degrees gives 2. The tolerance of 8 stays below the spacing of 38 even
            // pockets, about 9.5.
            EXPECT_NEAR(std::remainder(degrees - plan->pocket_angle(number), 360), 0, 8) << number;
            EXPECT_EQ(frames[16].ball_shown, plan == &double_zero_wheel());
            EXPECT_TRUE(frames[17].ball_shown);
        }
    }
}

TEST(CouponSpin, BallAndMarkerShowEveryResult)
{
    for (const Table& table : both_tables) {
        TableRig rig(table);
        // One client plays these rounds in a row. result() pays 0 by default, so no win has to be
        // taken in between.
        for (const int number : table.board().wheel_order) {
            rig.play_out(result(number));
            EXPECT_EQ(rig.node("container.wheel.ball").position(),
                      rig.node(QStringLiteral("wheel.mark%1").arg(number)).position());
            const bool zero = colour_of(number) == Colour::green;
            const char* marker = table.board == EuropeanBoard ? "winTip" : zero ? "tip_0" : "tip";
            EXPECT_TRUE(rig.visible(marker));
            EXPECT_EQ(rig.node(marker).position(), rig.node(QStringLiteral("pt%1").arg(number)).position());
        }
    }
}

TEST(CouponSpin, TheLargeWheelGoesBackTwoAndAHalfSecondsAfterTheResult)
{
    TableRig rig(double_zero_table);
    rig.play_out(result(37));
    // play_out returns when the spin has ended, so 2400 ms stops just short of the delay and the
    // next 100 ms completes it.
    rig.wait(2400ms);
    EXPECT_TRUE(rig.visible("container.roulette_wheel_bg"));
    EXPECT_EQ(rig.info(), "For Amusement Only . No Cash Value");
    rig.wait(100ms);
    EXPECT_FALSE(rig.visible("container.roulette_wheel_bg"));
    EXPECT_EQ(rig.node("container").y(), 176);
    EXPECT_EQ(rig.info(), "Please Bet to Start Game . Minimum Bet = 1");
}

TEST(CouponSpin, TheHistoryShowsEachEntryInItsColour)
{
    // The list mixes a number sent as a string, 37, which is the double zero, a null, and 1e15,
    // which does not fit a 32-bit int. No expectation reads that last slot.
    const QJsonArray history{"1", 0, 37, QJsonValue(), 1e15};
    TableRig single(single_zero_table, {{"history_number", history}});
    EXPECT_EQ(single.frame("Roulhst_0"), 2);
    EXPECT_EQ(single.frame("Roulhst_1"), 3);
    EXPECT_EQ(single.frame("Roulhst_2"), 1);
    EXPECT_EQ(single.text("Roulhst_3.txt"), "");

    TableRig american(double_zero_table, {{"history_number", history}});
    EXPECT_EQ(american.text("hst_2"), "00");
    EXPECT_EQ(dynamic_cast<stage::TextField&>(american.node("hst_2")).colour(), QColor("#00CC00"));
    EXPECT_EQ(dynamic_cast<stage::TextField&>(american.node("hst_0")).colour(), QColor("#FF0000"));
}

TEST(CouponSpin, AHistoryEntryThatIsNoNumberShowsAsItsText)
{
    const QJsonArray history{"x", 7, QJsonValue::Null, true};
    for (const Table& table : both_tables) {
        SCOPED_TRACE(table.screen);
        // The load has a win of 50 waiting, so TAKE can be pressed and its reply brings the list
        // under test.
        TableRig rig(table, {{"win_amount", 50}, {"history_number", QJsonArray{5, 0, 9}}});
        rig.click(rig.own("take_btn"));
        rig.reply("take_prize_take", prize(1050, {{"history_number", history}}));
        const bool single = table.code == single_zero_table.code;
        const auto slot = [&](int index) {
            return rig.text(QString(single ? "Roulhst_%1.txt" : "hst_%1").arg(index));
        };
        EXPECT_EQ(slot(0), "x");
        EXPECT_EQ(slot(1), "7");
        EXPECT_EQ(slot(2), "9") << "a null entry leaves its slot as it was";
        EXPECT_EQ(slot(3), "true");
        // Text that is no number gets frame 1, as 37 does on the single-zero table, or white.
        if (single)
            EXPECT_EQ(rig.frame("Roulhst_0"), 1);
        else
            EXPECT_EQ(dynamic_cast<stage::TextField&>(rig.node("hst_0")).colour(), QColor("#FFFFFF"));
    }
}

} // namespace
} // namespace quelmarin::games::roulette
