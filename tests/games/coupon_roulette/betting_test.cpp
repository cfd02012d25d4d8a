/*
 * Plays the betting phase of the two coupon tables through a rig that clicks, holds, types and
 * lets time pass. Each test builds its own rig, lays stakes and then reads the total, the balance,
 * the lit spots or the coupon that goes out. Tests that loop over both tables fix what they share;
 * the others fix what belongs to the single zero or the double zero table.
 */
#include "table_rig.h"

#include <gtest/gtest.h>

namespace quelmarin::games::roulette {
namespace {

QString name_of(const BetPosition& position)
{
    return QString::fromStdString(position.name);
}

TEST(CouponBetting, EverySpotIsHitAtItsChipAndGoesOutAtItsIndex)
{
    for (const Table& table : both_tables) {
        TableRig rig(table, {{"balance", 100000}});
        rig.approach();
        net::History wanted;
        for (const BetPosition& position : table.board().positions) {
            // The counts run from 1 to 7 and start over, so neighbours differ and a stake sent at
            // a neighbour's index shows: the seventh position gets 7, the eighth 1.
            const int chips = static_cast<int>(wanted.size() % 7) + 1;
            rig.click(rig.node(name_of(position)).to_stage({}), chips);
            wanted.emplace_back(chips);
        }
        rig.click(rig.own("bet_ok_btn"));
        EXPECT_EQ(rig.request("take_buy_coupon").json("bet_values").history(), wanted);
    }
}

TEST(CouponBetting, AHoldRepeatsUntilTheReleaseWhereverThatIs)
{
    for (const Table& table : both_tables) {
        TableRig rig(table);
        rig.approach();
        rig.press("pt8");
        rig.wait(460ms);
        rig.hover("pt20");
        rig.wait(1s);
        rig.release("pt20");
        EXPECT_EQ(rig.total(), "4") << "leaving after a tick ends it";

        for (const auto& [spot, away] : {std::pair{"pt11", QPointF(600, 30)}, {"pt14", QPointF(-5, -5)}}) {
            rig.press(spot);
            rig.release(away);
            rig.wait(1s);
        }
        // The two short presses add one chip each, 4 + 1 + 1. Had a release elsewhere on the stage
        // or outside it not ended the hold, the second of waiting would have added more.
        EXPECT_EQ(rig.total(), "6");

        // This press is still held when the coupon goes out, and must add nothing to the total
        // after that.
        rig.press("pt30");
        rig.wait_for_request("take_buy_coupon");
        rig.wait(1s);
        EXPECT_EQ(rig.total(), rig.request("take_buy_coupon")["total_bet_amount"]);
    }
}

TEST(CouponBetting, TheLimitAndTheCreditRefuseAChip)
{
    for (const Table& table : both_tables) {
        TableRig rig(table, {{"balance", 6001}});
        rig.stake(1000, "red");
        // Six chips of 1000 are tried on red and the sixth is refused by the limit of 5000,
        // although 1001 is left. The first chip on odd then leaves 1, and the second is refused
        // for want of credit.
        rig.click("red", 5);
        EXPECT_EQ(rig.text("red.coinsss.txt"), "5000");
        rig.click("odd", 2);
        EXPECT_EQ(rig.balance(), "1.00");

        rig.choose(1);
        rig.click("even");
        // The American board refuses to stake the very last credit; the other lets the balance
        // reach zero.
        EXPECT_EQ(rig.balance(), table.board == AmericanBoard ? "1.00" : "0.00");
        EXPECT_EQ(rig.info() == "Score Insufficient", table.board == AmericanBoard);
    }
}

TEST(SingleZero, TheRightButtonTakesAStakeBack)
{
    TableRig rig(single_zero_table);
    rig.stake(25, "pt4");
    rig.stake(10, "pt4");
    // One press returns the whole 35 on the spot, not just the last chip.
    rig.right_press("pt4");
    EXPECT_EQ(rig.balance(), "1000.00");
    EXPECT_EQ(rig.children("pt4"), 0U);
    EXPECT_FALSE(rig.playing("NewRoul_bet_ok_btn"));
}

TEST(SingleZero, PointingLightsTheCoveredNumbersUntilTheCutOff)
{
    TableRig rig(single_zero_table);
    // Names come in the order of the board's positions, which is why trio_2 stands before pt0 but
    // a corner after its numbers.
    const auto lit = [&] {
        QStringList names;
        for (const BetPosition& position : EuropeanBoard().positions)
            if (rig.frame(name_of(position)) == 2)
                names << name_of(position);
        return names.join(' ');
    };
    rig.hover("corner_1_2_4_5");
    EXPECT_EQ(lit(), "pt1 pt2 pt4 pt5 corner_1_2_4_5");
    rig.hover("trio_2");
    EXPECT_EQ(lit(), "trio_2 pt0 pt2 pt3");
    EXPECT_EQ(rig.info(), "");

    // The pointer still rests on trio_2, so the cut-off itself must put the lights out.
    rig.wait(15s);
    EXPECT_EQ(lit(), "");
    rig.hover("red");
    EXPECT_EQ(lit(), "");
}

TEST(DoubleZero, TheFirstPressEnlargesTheBoardAndTheCutOffBringsTheWheelBack)
{
    TableRig rig(double_zero_table);
    const auto expect_layout = [&](QPointF table, QPointF chip) {
        EXPECT_EQ(rig.node("roulette_table").position(), table);
        EXPECT_EQ(rig.node("roulette_coin_50").position(), chip);
        EXPECT_EQ(rig.node("roulette_coin_50").scale_y(), 1.25);
        for (const char* control :
             {"cancel_bet", "cancel_spc", "bet_ok_btn", "take_btn", "exit_btn", "coin_1", "coin_5000"})
            EXPECT_TRUE(rig.point(rig.own(control))) << control;
    };
    rig.approach();
    EXPECT_EQ(rig.total(), "0");
    EXPECT_FALSE(rig.visible("container"));
    expect_layout({702.2, 473.45}, {535, 195});

    rig.wait(10s);
    EXPECT_TRUE(rig.playing("time_blink"));
    rig.wait(5s);
    EXPECT_FALSE(rig.playing("time_blink"));
    EXPECT_TRUE(rig.visible("container"));
    expect_layout({702.2, 573.45}, {331, 338});
}

TEST(DoubleZero, TheCancelsGiveBackTheLastStakeOrAllUntilTheCouponIsSent)
{
    TableRig rig(double_zero_table);
    rig.stake(10, "pt37");
    rig.click("red", 3);
    // The two clicks return 30 together, all three chips on red, and leave the 10 on pt37.
    rig.click("roulette_cancel_spc", 2);
    EXPECT_EQ(rig.balance(), "990.00");

    rig.press("roulette_cancel_bet");
    EXPECT_EQ(rig.frame("roulette_cancel_bet"), 6);
    rig.release("roulette_cancel_bet");
    EXPECT_EQ(rig.balance(), "1000.00");
    EXPECT_FALSE(rig.playing("roulette_bet_ok_btn"));

    rig.click("red");
    rig.click("roulette_bet_ok_btn");
    // Both cancels come after the coupon is sent, so the 10 on red has to stay.
    rig.click("roulette_cancel_spc");
    rig.click("roulette_cancel_bet");
    EXPECT_EQ(rig.total(), "10");
}

TEST(DoubleZero, ATypedBetIsPlacedByEnterAndDismissedByAPressOutside)
{
    TableRig rig(double_zero_table, {{"balance", 9000}});
    rig.approach();
    // With 9000 in credit, 5001 is refused by the limit and not by the balance. A letter is
    // dropped from the input, so 1x23 places 123.
    for (const auto& [typed, total] : {std::pair{"5001", "0"}, {"", "0"}, {"1x23", "123"}}) {
        rig.right_press("pt8");
        rig.click("add_text_bet.inputText");
        rig.type(typed);
        rig.key(platform::Key::enter);
        EXPECT_EQ(rig.total(), total);
        EXPECT_FALSE(rig.visible("add_text_bet"));
    }
    rig.right_press("pt9");
    rig.type("7");
    // The press outside only closes the field: neither pt30 nor the typed 7 adds to the 123.
    rig.click("pt30");
    rig.key(platform::Key::enter);
    EXPECT_FALSE(rig.visible("add_text_bet"));
    EXPECT_EQ(rig.total(), "123");
}

TEST(DoubleZero, CancellingOpensNoBettingWhileAWinWaits)
{
    TableRig rig(double_zero_table, {{"win_amount", 50}});
    rig.click("roulette_cancel_bet");
    rig.stake(100, "red");
    EXPECT_EQ(rig.total(), "0");
    EXPECT_EQ(rig.balance(), "1000.00");
    rig.click("roulette_take_btn");
    rig.reply("take_prize_take", prize(1050));
    rig.stake(100, "red");
    EXPECT_EQ(rig.total(), "100") << "the taken win opens it";
}

} // namespace
} // namespace quelmarin::games::roulette
