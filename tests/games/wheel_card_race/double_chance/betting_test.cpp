/*
 * Covers betting, the menu and the clock of the numbers game. Chips go on the numbers 0 to 99, on
 * the andar and bahar digits, or on a whole row or column, and each amount is kept so that a right
 * press can take it back. Later tests play rounds out to see what repeat, history and mute carry
 * over, with the balance of the next round worked out by hand.
 */
#include "table.h"

namespace quelmarin::games::double_chance {
namespace {

TEST(DoubleChanceBetting, RefusesForTheBalanceFirstAndThenForTheLimit)
{
    Table rig;
    // 3990 lets each refusal be seen alone. 3000 is affordable but over the limit of a number;
    // after a bet of 1000 the balance of 2990 is too small as well, and that is the reason
    // reported.
    rig.join(60, 3990);
    rig.choose(3000);
    rig.click("point_7");
    EXPECT_EQ(rig.message(), "Maximum bet amount reached");
    rig.choose(1000);
    rig.click("point_7");
    // A number pays 90 times the stake.
    EXPECT_EQ(rig.text("tooltip.tool_win"), "90000");
    rig.choose(3000);
    rig.sounds();
    rig.click("point_7");
    EXPECT_EQ(rig.message(), "Not enough balance");
    EXPECT_THAT(rig.sounds(), IsEmpty());

    rig.choose(1000);
    rig.click("andar_3", 2);
    EXPECT_EQ(rig.stake("point_7"), "1000");
    EXPECT_EQ(rig.stake("andar_3"), "2000");
    EXPECT_EQ(rig.text("double_totalBet_txt"), "3000");
    for (const char* text : {"player_credit_txt", "double_balance_txt", "wheel_window.double_balance_txt"})
        EXPECT_EQ(rig.text(text), "990.00") << text;
}

TEST(DoubleChanceBetting, TakesBackTheLastAmountFirst)
{
    Table rig;
    rig.join(60);
    for (const int chip : {5, 25, 10}) {
        rig.choose(chip);
        rig.click("bahar_2");
    }
    // Doubling counts as one amount: 40 becomes 80, and the first right press takes the whole 40
    // back. The chips then go in the order 10, 25, 5.
    rig.click("double_double_btn");
    for (const char* left : {"40", "30", "5", ""}) {
        rig.right_press("bahar_2");
        EXPECT_EQ(rig.stake("bahar_2"), left);
    }
    // A press on the empty cell must not add credit.
    rig.right_press("bahar_2");
    EXPECT_EQ(rig.credit(), 1000);
    EXPECT_EQ(rig.frame("bahar_2"), 1);
    EXPECT_FALSE(rig.visible("tooltip"));
    EXPECT_EQ(rig.message(), "Place Your Bets");
}

TEST(DoubleChanceBetting, RowsAndColumnsCoverTenNumbersAndNeedMoreThanOneChip)
{
    Table rig;
    rig.join(60, 210);
    rig.choose(10);
    // Ten numbers at 10 each leave 110 of the 210. The tooltip shows what is staked on the line,
    // not a win.
    rig.click("double_row_3");
    EXPECT_EQ(rig.text("tooltip_row_col.tool_win"), "100");
    rig.hover("double_column_4");
    EXPECT_FALSE(rig.visible("tooltip_row_col"));
    EXPECT_EQ(rig.frame("double_row_3"), 1);
    EXPECT_EQ(rig.frame("double_column_4"), 2);
    rig.click("double_column_4");
    // 34 lies in row 3 and in column 4, so it holds both chips; 43 is in neither.
    EXPECT_EQ(rig.stake("point_34"), "20");
    EXPECT_EQ(rig.stake("point_94"), "10");
    EXPECT_EQ(rig.stake("point_43"), "");

    // The 10 left would pay for one number of the row, and the click places nothing.
    rig.click("double_row_0");
    EXPECT_EQ(rig.credit(), 10);
    // Takes back the row's own chips. The 10 still shown is the one that column 4 put on 34.
    rig.right_press("double_row_3");
    EXPECT_EQ(rig.text("tooltip_row_col.tool_win"), "10");
    EXPECT_EQ(rig.credit(), 110);
    rig.click("double_clear_btn");
    EXPECT_EQ(rig.credit(), 210);
    EXPECT_EQ(rig.text("double_totalBet_txt"), "0");
}

TEST(DoubleChanceBetting, EvenAndDoubleGoCellByCellWhileTheBalanceLasts)
{
    Table poor;
    // 100 buys 20 chips of 5. They reach `bahar_8` and `point_18` and run out before `point_20`,
    // with one sound for the lot.
    poor.join(60, 100);
    poor.click("double_even_btn");
    EXPECT_THAT(poor.sounds(), ElementsAre("coin_sound"));
    EXPECT_EQ(poor.stake("bahar_8"), "5");
    EXPECT_EQ(poor.stake("point_18"), "5");
    EXPECT_EQ(poor.stake("point_20"), "");
    EXPECT_EQ(poor.message(), "Not enough balance");

    Table rig;
    // 1800 is staked and 1100 left. Doubling gives `bahar_0` its 400, passes over `point_1`, whose
    // 1200 would break the limit, gives `point_2` another 400, and finds 300 for `point_3`, which
    // is too little.
    rig.join(60, 2900);
    rig.choose(100);
    rig.click("point_1", 6);
    for (const char* cell : {"point_2", "point_3", "bahar_0"})
        rig.click(cell, 4);
    EXPECT_EQ(rig.frame("double_double_btn"), 1);
    rig.click("double_double_btn");
    EXPECT_EQ(rig.stake("bahar_0"), "800");
    EXPECT_EQ(rig.stake("point_1"), "600");
    EXPECT_EQ(rig.stake("point_2"), "800");
    EXPECT_EQ(rig.stake("point_3"), "400");
}

TEST(DoubleChanceBetting, RepeatRestoresOnlyTheRoundJustBefore)
{
    Table rig;
    rig.join(12);
    rig.click("point_5", 3);
    rig.play_out(angle_no(0));
    rig.next_round(985);
    EXPECT_EQ(rig.frame("double_repeat_btn"), 2);
    // The second click must not stake the 15 again, and one right press takes the whole repeat
    // back.
    rig.click("double_repeat_btn", 2);
    EXPECT_EQ(rig.credit(), 970);
    rig.right_press("point_5");
    EXPECT_EQ(rig.credit(), 985);

    // A round without a stake comes between, so the bet on 5 is no longer there to repeat.
    rig.play_out(angle_no(0));
    rig.next_round(985);
    rig.click("double_repeat_btn");
    EXPECT_EQ(rig.credit(), 985);
}

TEST(DoubleChanceBetting, EveryControlCanBeHit)
{
    Table rig;
    rig.join(60);
    QStringList controls{"close_double", "close_double1"};
    for (int number = 0; number < 100; ++number)
        controls << "point_" + QString::number(number);
    for (int digit = 0; digit < 10; ++digit)
        for (const char* prefix : {"andar_", "bahar_", "double_row_", "double_column_"})
            controls << prefix + QString::number(digit);
    for (const int chip : {5, 10, 25, 50, 100, 500, 1000, 3000})
        controls << "double_fun_coin_" + QString::number(chip);
    for (const char* command : {"repeat", "clear", "double", "even", "odd", "info"})
        controls << QString("double_%1_btn").arg(command);
    // Asks for a point where a click would land on the control, so a control that is covered or
    // missing is reported by name.
    for (const QString& control : controls)
        EXPECT_TRUE(rig.point(control)) << qPrintable(control);
}

TEST(DoubleChanceMenu, TheBetSlipPagesAndClosesWithBetting)
{
    Table rig;
    rig.join(60);
    // Leaves stakes on 1 to 9, one more than the eight lines of a slip page, while the eight on
    // andar just fill theirs.
    rig.click("double_row_0");
    rig.right_press("point_0");
    for (int digit = 0; digit < 8; ++digit)
        rig.click("andar_" + QString::number(digit));
    rig.click("double_info_btn");
    rig.click("btn_playslip");
    EXPECT_FALSE(rig.visible("Menu_pannel"));
    EXPECT_EQ(rig.text("doublesSlip.mc_1.no_txt"), "1");
    // 5 * 90 on a number and, below, 5 * 9 on a digit.
    EXPECT_EQ(rig.text("doublesSlip.mc_1.win_txt"), "450");
    EXPECT_EQ(rig.text("andarSlip.mc_8.win_txt"), "45");
    EXPECT_FALSE(rig.visible("andarSlip.right_btn"));
    EXPECT_EQ(rig.text("baharSlip.mc_1.bet_txt"), "");

    rig.click("doublesSlip.right_btn");
    EXPECT_EQ(rig.text("doublesSlip.mc_1.no_txt"), "9");
    EXPECT_EQ(rig.text("doublesSlip.mc_2.no_txt"), "");
    EXPECT_FALSE(rig.visible("doublesSlip.right_btn"));
    rig.click("doublesSlip.left_btn");
    EXPECT_FALSE(rig.visible("doublesSlip.left_btn"));

    rig.click("help_btn");
    EXPECT_TRUE(rig.visible("helpTxt_mc"));
    EXPECT_FALSE(rig.visible("betslip_mc"));
    // Betting ends at 10; the menu closes with it and the button no longer opens it.
    rig.wait_for("10");
    rig.click("double_info_btn");
    EXPECT_FALSE(rig.visible("info_screen_mc"));
    EXPECT_FALSE(rig.visible("Menu_pannel"));
}

TEST(DoubleChanceMenu, TheHistoryListsRoundsWithAStake)
{
    Table rig;
    rig.join(12);
    // Played without a stake, so it must be missing from the list below, which has one entry.
    rig.play_out(angle_no(0));
    rig.next_round(1000);
    rig.click("point_5", 2);
    rig.play_out(angle_no(5, 900));
    // 1000 - 10 + 900, the win being 10 * 90.
    rig.next_round(1890);
    rig.click("double_info_btn");
    rig.click("btn_gamehistory");
    EXPECT_EQ(rig.children("historyvalues"), 1);
    EXPECT_EQ(rig.text("historyDlist.idNo_txt"), "8");
    EXPECT_EQ(rig.text("ttbtTxt"), "10");
    EXPECT_EQ(rig.text("ttwnTxt"), "900");
}

TEST(DoubleChanceMenu, AMutedRoundIsSilent)
{
    Table rig;
    rig.join(25);
    rig.click("double_info_btn");
    rig.click("btn_mute");
    EXPECT_EQ(rig.frame("btn_mute"), 2);
    rig.click("Menu_pannel.close_btn");
    rig.click("point_5");
    rig.play_out(angle_no(5, 450));
    // 1000 - 5 + 450, so the silent round includes a win.
    rig.next_round(1445);
    EXPECT_THAT(rig.sounds(), IsEmpty());
}

TEST(DoubleChanceMenu, TheClockKeepsATwelveHourDial)
{
    // One second is added to both times. Hour 0 must read 12 AM, and 21:29:59 must carry over into
    // 09:30:00 PM.
    for (const auto& [time, shown] : {std::pair{QTime(0, 5, 8), "7-3-2027  12:05:09 AM"},
                                      std::pair{QTime(21, 29, 59), "7-3-2027  09:30:00 PM"}}) {
        Rig rig({.service = {.start = QDateTime({2027, 3, 7}, time)}});
        rig.enter_game("G-23", {{"balance", 0}, {"play_count", 0}});
        rig.wait(1s);
        EXPECT_EQ(rig.text("dbl_cur_date"), shown);
        EXPECT_EQ(rig.text("wheel_window.dbl_cur_date"), shown);
    }
}

} // namespace
} // namespace quelmarin::games::double_chance
