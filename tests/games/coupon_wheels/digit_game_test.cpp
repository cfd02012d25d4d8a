/*
 * Plays the digit game through its single, double and triple boards, with the test answering as
 * the server. A test joins a round, clicks cells, lets OK or the cut-off send the coupon, answers
 * the win poll with a chosen number and reads the stage. The stakes carry through to the end: a
 * reported win that differs from what the boards give sends the client to the lobby. The triple
 * board shows one hundred of its thousand numbers at a time, so the page has to be set before a
 * triple cell is clicked.
 */
#include "wheel_rig.h"

#include <gtest/gtest.h>

namespace quelmarin::games::coupon_wheels {
namespace {

class DigitRig : public WheelRig {
public:
    explicit DigitRig(Changes changes = {}) : WheelRig(digit_game, changes) {}

    // The page is the hundreds digit: after page(5), point_7 stands for 507.
    void page(int number) { click(QStringLiteral("tripple_select_%1").arg(number)); }

    /// One point each on 047, 47 and 7.
    void stake_on_47()
    {
        // Page 0 makes the triple cell 047. No chip is chosen, so a new client's one-point chip is
        // used.
        page(0);
        for (const char* cell : {"tripple_window.point_47", "double_window.point_47", "single_7"})
            click(cell);
    }
};

// A single cell ignores clicks while the boards are home. A click on a double cell enlarges and
// stakes at once, so the total of 2 is one point on 07 and one on 3.
TEST(DigitGame, CellsTakeChipsOnlyOnceABoardIsEnlarged)
{
    DigitRig rig;
    rig.click("single_3");
    EXPECT_EQ(rig.total(), "0");
    EXPECT_EQ(rig.node("single_base").position(), QPointF(685, 560));

    rig.click("double_window.point_7");
    EXPECT_EQ(rig.text("double_window.point_7.frm2.no_txt"), "07");
    EXPECT_EQ(rig.node("time_blink").position(), QPointF(220, 290));
    rig.click("single_3");
    EXPECT_EQ(rig.total(), "2");
    EXPECT_EQ(rig.node("single_base").position(), QPointF(685, 575)) << "it has been enlarged once";
    EXPECT_TRUE(rig.visible("single_base.tripple_cancel_bet"));

    rig.click("double_window.tripple_click");
    EXPECT_EQ(rig.node("double_window").position(), QPointF(205, 368));
    EXPECT_FALSE(rig.visible("single_base.tripple_cancel_bet"));
    rig.click("single_3");
    EXPECT_EQ(rig.total(), "2");
}

TEST(DigitGame, AnEnlargedBoardIsEasyToHitAndHidesNoCell)
{
    const QStringList boards{"single_base", "double_window", "tripple_base"};
    for (const QString& board : boards) {
        DigitRig rig;
        rig.click(board);
        const QString cell = board == "single_base" ? "single_9" : "point_99";
        for (const QString& name :
             QStringList{cell, "tripple_cancel_bet", "tripple_cancel_spc", "tripple_click"}) {
            const stage::Node& node = rig.node(board + '.' + name);
            // Mapped to the stage, so that the enlarged scale counts and not the node's own size.
            const QRectF box = node.stage_transform().mapRect(node.hit_bounds());
            EXPECT_GE(std::min(box.width(), box.height()), 44) << qPrintable(board + '.' + name);
            EXPECT_TRUE(rig.point(board + '.' + name));
        }
        for (int index = 0; index < 100; ++index) {
            EXPECT_TRUE(rig.point(QStringLiteral("single_%1").arg(index % 10)));
            EXPECT_TRUE(rig.point(QStringLiteral("double_window.point_%1").arg(index)));
            EXPECT_TRUE(rig.point(QStringLiteral("tripple_window.point_%1").arg(index)));
        }
    }
}

TEST(DigitGame, ABoardThatComesHomeUnderThePointerStaysHome)
{
    DigitRig rig;
    rig.click("single_base");
    const stage::Node& done = rig.node("single_base.tripple_click");
    // Taken while the board is still enlarged, since the button moves when the board goes home.
    // The same click must not enlarge it again.
    const QRectF box = done.stage_transform().mapRect(done.hit_bounds());
    rig.click(QPointF(box.center().x(), box.bottom() - 2));
    EXPECT_EQ(rig.node("single_base").position(), QPointF(685, 575));
}

// The credit of 235 is spent to the last point: 100 on 507, 100 on page 2, 30 on the column and 5
// on the single 8.
TEST(DigitGame, RowsColumnsAndPagesGoOutAtTheirWireIndex)
{
    DigitRig rig({{"balance", 235}});
    rig.page(5);
    EXPECT_TRUE(rig.visible("blue_line"));
    rig.choose(50);
    // Three chips of 50 would make 150, but a triple number holds at most 100.
    rig.click("tripple_window.point_7", 3);
    rig.choose(1);
    rig.page(2);
    rig.click("hundred");
    rig.choose(10);
    // With 35 points left, the column takes 10 on 04, 14 and 24 and ends there. The 5 left over
    // cannot pay for row 9.
    rig.click("double_window.tripple_column_4");
    rig.choose(5);
    rig.click("double_window.tripple_row_9");
    EXPECT_EQ(rig.frame("double_window.tripple_row_9"), 1) << "a row needs more than one chip's worth";
    rig.click("single_8");
    rig.buy();

    std::map<int, double> triples{{507, 100}};
    for (int number = 200; number < 300; ++number)
        triples[number] = 1;
    const support::Request buy = rig.request("take_buy_coupon");
    EXPECT_EQ(buy["triple_bet"], net::json_text(stake_list(1000, triples)));
    EXPECT_EQ(buy["double_bet"], net::json_text(stake_list(100, {{4, 10}, {14, 10}, {24, 10}})));
    EXPECT_EQ(buy["single_bet"], net::json_text(stake_list(10, {{8, 5}})));
    EXPECT_EQ(buy["total_bet_amount"], "235");
}

// 931 holds 2 points and row 3 of page 1 holds 10. Cancel last on page 9 takes both points off
// 931, though the row was staked later, and a second use on page 1 changes nothing. Clearing the
// triple board leaves the point on single 0, hence 999.
TEST(DigitGame, CancelLastActsOnceAndOnThePageShown)
{
    DigitRig rig;
    rig.page(9);
    rig.click("tripple_window.point_31", 2);
    rig.page(1);
    rig.click("tripple_window.tripple_row_3");
    rig.page(9);
    rig.click("tripple_base.tripple_cancel_spc");
    EXPECT_EQ(rig.total(), "10");
    EXPECT_EQ(rig.frame("tripple_window.tripple_row_3"), 1);
    rig.page(1);
    rig.click("tripple_base.tripple_cancel_spc");
    EXPECT_EQ(rig.total(), "10");

    rig.click("single_0");
    rig.click("tripple_base.tripple_cancel_bet");
    EXPECT_EQ(rig.balance(), "999.00");
}

// One point pays 900 on a triple, 90 on a double and 9 on a single. So 047 wins 900 + 90 + 9 =
// 999, 147 wins 99 and 007 wins 9, while 048 wins nothing.
TEST(DigitGame, ChecksTheReportedWinAgainstTheBoards)
{
    for (const auto& [number, won, screen] : {std::tuple{47, 999, digit_game.screen},
                                              {147, 99, digit_game.screen},
                                              {7, 9, digit_game.screen},
                                              {47, 99, lobby_screen},
                                              {48, 9, lobby_screen}}) {
        DigitRig rig;
        rig.stake_on_47();
        rig.buy();
        rig.play_out(result(number, won));
        EXPECT_EQ(rig.screen(), screen) << number;
    }
}

TEST(DigitGame, ShowsAWinAndHoldsItUntilItIsTaken)
{
    DigitRig rig;
    rig.stake_on_47();
    // The client joins with 25 seconds to go and reaches the cut-off 15 seconds later, where it
    // sends the coupon without a click on OK.
    rig.wait(15s);
    EXPECT_EQ(rig.info(), "Bet Time Over");
    rig.reply("take_buy_coupon", granted());
    rig.play_out(result(907, 9));
    EXPECT_EQ(rig.text("main_txt"), "907");
    // The hundreds wheel rests at -36 * 9 = -324, the same angle as 36.
    EXPECT_EQ(rig.node("tripple_wheel1").rotation(), 36);
    EXPECT_EQ(rig.text("tripple_window.point_7.frm3.no_txt"), "907");
    EXPECT_EQ(rig.frame("tripple_window.point_7"), 3);
    EXPECT_EQ(rig.frame("tripple_select_9"), 2);
    EXPECT_TRUE(rig.visible("double_window.point_7.frm3"));
    // The result brings one history entry, so slot 1 still shows the 0 from the load.
    EXPECT_EQ(rig.text("double_hst_0") + '/' + rig.text("tripple_hst_1"), "07/000");
    EXPECT_EQ(rig.node("wheel_base").scale_x(), 3);
    EXPECT_TRUE(rig.point("tripple_fun_coin_50")) << "it lies under the zoomed wheels";

    // This outlasts a whole round of 60 seconds, yet no second poll may go out while the win
    // waits.
    rig.wait(80s);
    EXPECT_TRUE(rig.point("main_txt"));
    EXPECT_FALSE(rig.visible("wheel_bg"));
    EXPECT_EQ(rig.info(), "Please Take the Winning Points");
    EXPECT_EQ(rig.requests("take_win").size(), 1U);
    rig.click("tripple_take_btn");
    // 1000 less 3 staked plus 9 won makes 1006.
    rig.reply("take_prize_take", prize(1006, 907));
    rig.wait(500ms);
    EXPECT_EQ(rig.balance(), "1006.00");
    EXPECT_FALSE(rig.visible("single_7.frm3"));
    EXPECT_TRUE(rig.visible("tripple_previous_btn"));
}

TEST(DigitGame, ARepeatedAndCancelledCouponLeavesNothingOnTheBoards)
{
    DigitRig rig({{"total_play", 4}, {"coupon_details", digit_coupon({{12, 4}})}});
    EXPECT_EQ(rig.text("tripple_window.point_12.value_txt"), "4");
    rig.click("wheelZoom_ONbtn");
    rig.play_out(result(500));
    EXPECT_FALSE(rig.visible("wheel_bg"));
    EXPECT_TRUE(rig.visible("single_0.frm3"));

    rig.click("tripple_previous_btn");
    EXPECT_FALSE(rig.visible("single_0.frm3"));
    EXPECT_EQ(rig.balance(), "996.00");
    rig.click("tripple_base.tripple_cancel_bet");
    // This is the number whose stake was taken back, reported with a win of 0. A stake left behind
    // would make a win due and lead to the lobby.
    rig.play_out(result(12));
    ASSERT_EQ(rig.screen(), digit_game.screen);
    EXPECT_EQ(rig.balance(), "1000.00");
}

TEST(DigitGame, StakesThatMissedTheCutOffStayWhenTheBoardsAreRedrawn)
{
    DigitRig rig({{"game_counter", 29}});
    rig.stake(10, 3);
    rig.wait(1s);
    // The clock jumps from 30 to 52, past the cut-off at 50, so this round sends no coupon.
    rig.reply("time_adj", granted({{"game_counter", 52}}));
    rig.play_out(result(500));
    rig.choose(1);
    rig.buy();
    EXPECT_EQ(rig.request("take_buy_coupon")["single_bet"], net::json_text(stake_list(10, {{3, 10}})));
}

} // namespace
} // namespace quelmarin::games::coupon_wheels
