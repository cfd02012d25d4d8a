/*
 * Takes the coupon tables through their rounds, with the tests giving the server's answers, and
 * checks the requests, the credit and the screen that follow. A round lasts 60 seconds, and
 * game_counter says how many of them are gone. Stakes go out as a buy on OK or at the cut-off, the
 * poll for the result goes out at second 55, and the result spins when the round ends. A win then
 * has to be taken before betting goes on. Most of the tests enter at a chosen second, or with a
 * win or coupon already there, to reach one point of this course.
 */
#include "table_rig.h"

#include <gmock/gmock.h>

namespace quelmarin::games::roulette {
namespace {

constexpr auto buy = "take_buy_coupon";
constexpr auto poll = "take_win";
constexpr auto take = "take_prize_take";
constexpr auto resync = "time_adj";

TEST(CouponRound, AWonRoundFromChipToTake)
{
    for (const Table& table : both_tables) {
        SCOPED_TRACE(table.screen);
        TableRig rig(table);
        rig.stake(10, "pt17");
        rig.click("black");
        EXPECT_EQ(rig.balance(), "980.00");
        EXPECT_TRUE(rig.playing(rig.own("bet_ok_btn")));

        const auto coupon = rig.wait_for_request(buy);
        EXPECT_EQ(coupon["game_code"], table.code);
        EXPECT_EQ(coupon["player_credit"], "980");
        EXPECT_EQ(coupon["total_bet_amount"], "20");
        const auto win_values = coupon.json("win_values").history();
        ASSERT_EQ(win_values.size(), table.board().wheel_order.size());
        // Number 17 is black, so both stakes win: 36 * 10 + 2 * 10 = 380.
        EXPECT_EQ(win_values[17], 380);
        rig.reply(buy, granted());
        EXPECT_EQ(rig.info(), "Your Bet has been Accepted");
        // The coupon has been accepted, so this click must not raise the total.
        rig.click("pt17");
        EXPECT_EQ(rig.total(), "20");

        // The amount already contains the bonus: 380 * 1.5 = 570.
        rig.play_out(result(17, 570, {{"bonus", 1.5}}));
        EXPECT_EQ(rig.info(), "Congratulation!!! you Win.");
        EXPECT_THAT(rig.sounds(), testing::IsSupersetOf({"roul_wheel_start", "roul_wheel_end", "win_sound"}));
        EXPECT_EQ(rig.text(rig.own("total_won_txt")), "570");
        EXPECT_EQ(rig.text(rig.own("giftBox.gfTxt")), "1.5x");
        EXPECT_EQ(rig.text("pt17.coinsss.txt"), "10");

        // The second click falls while the first request is out and must not send another.
        rig.click(rig.own("take_btn"), 2);
        EXPECT_EQ(rig.requests(take).size(), 1U);
        rig.wait(50ms);
        // The win is counted over in steps before the server has answered. A tenth of 570 has
        // moved by now: 980 + 57 = 1037, with 513 left.
        EXPECT_EQ(rig.balance(), "1037.00");
        EXPECT_EQ(rig.text(rig.own("total_won_txt")), "513.00");
        // One more than 980 + 570, so that the end of the count-up shows whose balance was used.
        rig.reply(take, prize(1551));
        rig.wait(450ms);
        EXPECT_EQ(rig.balance(), "1551.00") << "the count-up ends on the server's balance";
        EXPECT_EQ(rig.text(rig.own("total_won_txt")), "0");
        EXPECT_EQ(rig.children("pt17"), 0U);

        rig.click(rig.own("previous_btn"));
        EXPECT_EQ(rig.total(), "20");
        EXPECT_EQ(rig.balance(), "1531.00");
        EXPECT_EQ(rig.text("black.coinsss.txt"), "10");
    }
}

TEST(CouponRound, CountsARoundOnFromAPlayCountBeyondADoublesDigits)
{
    // The count lies above 2 to the power of 53, where a double no longer holds every whole
    // number. Read as a double, it would lose its last digits and the sum below would be wrong.
    TableRig rig(single_zero_table, {{"play_count", qint64{98765432109876547}}});
    rig.stake(10, "pt17");
    rig.wait_for_request(buy);
    rig.reply(buy, granted());
    rig.play_out(result(5, 0));
    EXPECT_EQ(rig.client().record().game_count, 98765432109876548);
}

TEST(CouponRound, AResumedCouponStandsUntilItIsLostAndCanThenBeRepeated)
{
    for (const Table& table : both_tables) {
        // The stakes are listed in the order of the board's positions, so the 25 at index 1 stands
        // on trio_2. As this coupon is already bought, the stake on pt9 and the OK must do
        // nothing.
        TableRig rig(table, {{"total_play", 25}, {"coupon_details", QJsonArray{0, 25}}});
        rig.stake(5, "pt9");
        rig.click(rig.own("bet_ok_btn"));
        EXPECT_EQ(rig.text("trio_2.coinsss.txt"), "25");
        EXPECT_EQ(rig.total(), "25");

        rig.play_out(result(9));
        EXPECT_TRUE(rig.requests(buy).empty());
        EXPECT_EQ(rig.info(), "Game Over Press Prev Bet Button Or Make bet.");
        EXPECT_EQ(rig.total(), "0");
        EXPECT_EQ(rig.children("trio_2"), 0U);

        rig.click(rig.own("previous_btn"));
        rig.click(rig.own("bet_ok_btn"), 2);
        ASSERT_EQ(rig.requests(buy).size(), 1U);
        EXPECT_EQ(rig.request(buy)["player_credit"], "975");
    }
}

/// Brings the table to where the request is out.
void provoke(TableRig& rig, const QString& endpoint)
{
    // A take is sent only on a press, so waiting for it would not bring it.
    if (endpoint == take)
        return rig.click(rig.own("take_btn"));
    // A buy needs a stake on the board and then goes out at the cut-off without a press. The poll
    // and the resync come with the clock alone.
    if (endpoint == buy)
        rig.stake(10, "red");
    rig.wait_for_request(endpoint);
}

TEST(CouponRound, EveryFailureHasItsOutcome)
{
    // Stands for the table's own screen, which differs between the two tables. It must not equal
    // the lobby's or the login's number.
    constexpr int stays = 0;
    struct Case {
        std::variant<QByteArray, NetError> answer;
        std::array<int, 4> screen_after; ///< A buy, a poll, a take, a resync.
    };
    // The bytes are the body of a reply, and a NetError is a request that failed. A success of 1
    // is not taken for true, and a bare true is too little for a poll or a take, whose replies
    // must carry more.
    const std::vector<Case> cases{
        {R"({"success": "OnHold"})", {lobby_screen, stays, stays, lobby_screen}},
        {R"({"success": false, "message": "expired"})",
         {login_screen, login_screen, login_screen, login_screen}},
        {R"({"success": false, "message": "no"})", {lobby_screen, lobby_screen, lobby_screen, lobby_screen}},
        {R"({"success": 1})", {lobby_screen, lobby_screen, stays, lobby_screen}},
        {R"({"success": 1, "message": "expired"})", {lobby_screen, login_screen, stays, login_screen}},
        {R"({"success": true})", {stays, login_screen, login_screen, stays}},
        {"<html>", {login_screen, login_screen, login_screen, login_screen}},
        {NetError::io, {lobby_screen, stays, stays, lobby_screen}},
        {NetError::security, {lobby_screen, stays, stays, stays}},
    };
    const std::array<QString, 4> endpoints{buy, poll, take, resync};
    for (const Table& table : both_tables) {
        for (std::size_t row = 0; row < cases.size(); ++row) {
            for (std::size_t step = 0; step < endpoints.size(); ++step) {
                const QString& endpoint = endpoints[step];
                // A win is set only for the take, because a waiting win would hold back the poll.
                TableRig rig(table, {{"game_counter", 25}, {"win_amount", endpoint == take ? 50 : 0}});
                provoke(rig, endpoint);
                if (const auto* body = std::get_if<QByteArray>(&cases[row].answer))
                    rig.reply_raw(endpoint, *body);
                else
                    rig.fail(endpoint, std::get<NetError>(cases[row].answer));
                const int wanted = cases[row].screen_after[step];
                EXPECT_EQ(rig.screen(), wanted == stays ? table.screen : wanted)
                    << row << qPrintable(endpoint);
                if (wanted == lobby_screen) {
                    // The lobby must show the credit from before the round, so a buy that failed
                    // has given its stake of 10 back.
                    EXPECT_EQ(rig.credit(), 1000) << row << qPrintable(endpoint);
                }
            }
        }
    }
}

TEST(CouponRound, AResultWithoutAPocketEndsTheSession)
{
    // The single zero wheel ends at 36. The other values are negative, broken, no number at all,
    // or too large for an int.
    for (const QJsonValue number : QJsonArray{37, -1, 4.5, "red", 1e300}) {
        TableRig rig(single_zero_table, {{"game_counter", 57}});
        rig.reply(poll, result(0, 0, {{"win_number", number}}));
        EXPECT_EQ(rig.screen(), login_screen);
        // The same values are refused when they come with the table's opening data, before any
        // poll.
        EXPECT_EQ(TableRig(single_zero_table, {{"last_win_number", number}}).screen(), login_screen);
    }
}

TEST(CouponRound, APollAsksFiveTimesAndATakeThreeTimes)
{
    TableRig polling(single_zero_table, {{"game_counter", 55}});
    for (std::size_t ask = 1; ask <= 5; ++ask) {
        ASSERT_EQ(polling.requests(poll).size(), ask);
        // A failed poll is repeated at once, while one answered with on hold is repeated after
        // exactly a second. Both count towards the five.
        if (ask == 3) {
            polling.fail(poll);
            continue;
        }
        polling.reply(poll, on_hold());
        polling.wait(999ms);
        EXPECT_FALSE(polling.pending(poll));
        polling.wait(1ms);
    }
    EXPECT_EQ(polling.screen(), lobby_screen);

    TableRig taking(single_zero_table, {{"win_amount", 50}});
    taking.click("NewRoul_take_btn");
    // Each failure sends the next take at once, so the loop ends when the table gives up.
    while (taking.pending(take))
        taking.fail(take);
    EXPECT_EQ(taking.requests(take).size(), 3U);
    EXPECT_EQ(taking.screen(), lobby_screen);
}

TEST(CouponRound, LeavingRefundsOnlyWhatNeverWentOut)
{
    for (const bool sent : {false, true}) {
        TableRig rig(single_zero_table);
        rig.stake(100, "odd");
        // The buy is out but gets no answer here. Its stake counts as spent all the same: 1000 -
        // 100 = 900.
        if (sent)
            rig.click("NewRoul_bet_ok_btn");
        rig.click("NewRoul_exit_btn");
        EXPECT_EQ(rig.screen(), lobby_screen);
        EXPECT_EQ(rig.credit(), sent ? 900 : 1000);
    }
}

TEST(CouponRound, TheResyncOnlyShortensTheCountdown)
{
    // The resync comes at second 30. An answer of 34 leaves 26, which is 25 a second later. An
    // answer of 20 would leave 40, longer than the running countdown, which therefore goes on to
    // 29.
    for (const auto& [gone, shown] :
         {std::pair{20, "0 : 29"}, {30, "0 : 29"}, {34, "0 : 25"}, {60, "0 : 30"}}) {
        TableRig rig(double_zero_table, {{"game_counter", 25}});
        rig.wait_for_request(resync);
        rig.reply(resync, granted({{"game_counter", gone}}));
        rig.wait(1s);
        EXPECT_EQ(rig.text("roulette_time_txt"), shown) << gone;
    }
}

TEST(CouponRound, AWaitingWinStopsTheClockUntilItIsTaken)
{
    TableRig rig(double_zero_table, {{"win_amount", 50}});
    // This ends at second 56 of a round, past the time of its poll. The clock shows zero
    // meanwhile, but the round runs on beneath it: once the win is taken 4 seconds are left, and a
    // second later 3.
    rig.wait(25s + 56s);
    EXPECT_EQ(rig.text("roulette_time_txt"), "0 : 0");
    EXPECT_EQ(rig.info(), "Please Take The Winning Points");
    EXPECT_TRUE(rig.requests(poll).empty());

    rig.click("roulette_take_btn");
    rig.reply(take, prize(1050));
    EXPECT_TRUE(rig.pending(poll));
    rig.wait(1s);
    EXPECT_EQ(rig.text("roulette_time_txt"), "0 : 3");
}

TEST(CouponRound, APrizeReplyRightAfterTheRoundEndAsksForNoResultOfTheNewRound)
{
    for (const Table& table : both_tables) {
        SCOPED_TRACE(table.screen);
        TableRig rig(table, {{"win_amount", 50}, {"game_counter", 59}});
        rig.click(rig.own("take_btn"));
        // The round ends between the press and the reply, so the reply meets a round that is about
        // 0.3 seconds old.
        rig.wait(1s + 300ms);
        rig.reply(take, prize(1050));
        EXPECT_FALSE(rig.pending(poll)) << "a whole round lies ahead";
        rig.stake(10, "pt17");
        EXPECT_EQ(rig.total(), "10") << "and its betting is open";

        // This stops just short of second 55, where the poll goes out; the next second passes it.
        rig.wait(54s);
        EXPECT_TRUE(rig.requests(poll).empty());
        rig.wait(1s);
        EXPECT_TRUE(rig.pending(poll)) << "the new round's own poll";
        EXPECT_EQ(rig.screen(), table.screen);
    }
}

TEST(CouponRound, ALateResultSpinsAsItComes)
{
    TableRig rig(single_zero_table, {{"game_counter", 58}});
    rig.wait(4s);
    EXPECT_EQ(rig.text("NewRoul_Timer.txt"), "0");
    rig.reply(poll, result(3));
    rig.wait(1s);
    EXPECT_EQ(rig.info(), " FOR AMUSEMENT ONLY!");
    // The late spin does not delay the new round: 58 + 4 + 1 = 63 is three seconds into it, which
    // leaves 57.
    EXPECT_EQ(rig.frame("NewRoul_Timer"), 57);
}

TEST(CouponRound, BettingOpensAgainAfterAResyncHasSkippedThePoll)
{
    TableRig rig(single_zero_table, {{"game_counter", 25}});
    rig.wait_for_request(resync);
    // The jump from 30 to 58 leaps over second 55, so this round sends no poll of its own.
    rig.reply(resync, granted({{"game_counter", 58}}));
    rig.play_out(result(3));
    rig.play_out(result(4));
    rig.stake(5, "red");
    EXPECT_EQ(rig.total(), "5");
}

TEST(CouponRound, AfterARoundThatAskedForNoResultTheNextResultSpinsAsItComes)
{
    TableRig rig(single_zero_table, {{"game_counter", 25}});
    rig.wait_for_request(resync);
    rig.reply(resync, granted({{"game_counter", 58}}));
    rig.wait_for_request(poll);
    EXPECT_EQ(rig.requests(poll).size(), 1U) << "the short round asked for nothing";
    EXPECT_EQ(rig.text("NewRoul_Timer.txt"), "0") << "the clock stands still";

    rig.reply(poll, result(3));
    rig.wait(1s);
    EXPECT_EQ(rig.info(), " FOR AMUSEMENT ONLY!") << "the spin starts on the reply";
    EXPECT_EQ(rig.text("NewRoul_Timer.txt"), "4");
    // That round's result has had its spin, so the next round does not wait for one.
    rig.wait(5s);
    // The poll went out at second 55 and six seconds have passed since. That makes 61, one second
    // into the next round, with 59 left.
    EXPECT_EQ(rig.text("NewRoul_Timer.txt"), "59");
}

TEST(CouponRound, ABuyReplyAfterItsRoundHasEndedAcceptsTheCouponAsAnyOther)
{
    for (const Table& table : both_tables) {
        SCOPED_TRACE(table.screen);
        TableRig rig(table);
        rig.stake(10, "pt17");
        rig.wait(13s);
        rig.click(rig.own("bet_ok_btn"));
        ASSERT_TRUE(rig.pending(buy));
        // The stake of 10 on the number pays 36 * 10 = 360 while the buy is still unanswered.
        rig.play_out(result(17, 360));
        ASSERT_TRUE(rig.playing(rig.own("take_btn")));

        rig.reply(buy, granted());
        EXPECT_EQ(rig.info(), "Your Bet has been Accepted");
        rig.choose(50);
        // Frame 1 is a chip that is not chosen and frame 2 the chosen one, so the late acceptance
        // must not unlock the chips.
        EXPECT_EQ(rig.frame(rig.own("coin_50")), 1) << "the chips stay locked until the win is taken";
        rig.click(rig.own("take_btn"));
        rig.reply(take, prize(1350));
        rig.choose(50);
        EXPECT_EQ(rig.frame(rig.own("coin_50")), 2);
    }
}

TEST(CouponRound, BettingStaysClosedWhileTheCouponIsOnItsWay)
{
    TableRig rig(single_zero_table);
    rig.stake(5, "red");
    // The buy went out at the cut-off and is not answered, so the end of the round must not open
    // betting. The 5 below is still the first stake.
    rig.play_out(result(0));
    rig.stake(5, "red");
    EXPECT_EQ(rig.total(), "5");
}

TEST(CouponRound, CancellingOpensNoBettingWhileTheWheelTurns)
{
    TableRig rig(double_zero_table, {{"game_counter", 59}});
    rig.reply(poll, result(0));
    rig.wait(2s);
    // Cancelling must not open betting early, or a coupon could go out while the last result is
    // still being shown.
    rig.click("roulette_cancel_bet");
    rig.stake(1, "red");
    rig.click("roulette_bet_ok_btn");
    EXPECT_EQ(rig.total(), "0");
    EXPECT_FALSE(rig.pending(buy));

    rig.frames(spin_frames);
    rig.stake(1, "red");
    EXPECT_EQ(rig.total(), "1") << "the spin's end opens betting";
}

TEST(CouponRound, OneCouponARoundWhateverTheOrderOfCancelBetOkAndTake)
{
    TableRig rig(double_zero_table, {{"win_amount", 50}});
    rig.click("roulette_cancel_bet");
    rig.stake(100, "red");
    rig.click("roulette_bet_ok_btn");
    // Whether a coupon goes out here or only after the take is left open. What counts is the
    // outcome: one buy, and 1050 - 100 = 950.
    if (rig.pending(buy))
        rig.reply(buy, granted());
    rig.click("roulette_take_btn");
    rig.reply(take, prize(1050));
    rig.stake(100, "black");
    rig.wait(15s);
    if (rig.pending(buy))
        rig.reply(buy, granted());
    EXPECT_EQ(rig.requests(buy).size(), 1U);
    EXPECT_EQ(rig.screen(), double_zero_table.screen);
    EXPECT_EQ(rig.credit(), 950);
}

TEST(CouponRound, APrizeReplyKeepsACouponOfTheRunningRound)
{
    for (const Table& table : both_tables) {
        SCOPED_TRACE(table.screen);
        TableRig rig(table, {{"win_amount", 50}, {"total_play", 20}, {"coupon_details", QJsonArray{20}}});
        rig.click(rig.own("take_btn"));
        // Taking an earlier win must not clear the coupon of 20 that stands for this round, or a
        // second one could be bought.
        rig.reply(take, prize(1030));
        rig.stake(10, "red");
        EXPECT_EQ(rig.total(), "20");
        rig.wait(15s);
        EXPECT_TRUE(rig.requests(buy).empty());
        EXPECT_EQ(rig.total(), "20");
        EXPECT_EQ(rig.balance(), "1030.00");
    }
}

TEST(CouponRound, OnlyAResultForACouponMustSayWhatWasWon)
{
    for (const int stake : {0, 25}) {
        TableRig rig(single_zero_table, {{"game_counter", 57}, {"total_play", stake}});
        // The reply names no winnings. With 25 staked the table cannot settle the coupon and ends
        // the session; with nothing staked it carries on.
        rig.reply(poll, granted({{"win_number", 3}}));
        EXPECT_EQ(rig.screen(), stake > 0 ? login_screen : single_zero_table.screen);
    }
}

TEST(CouponRound, TheCountUpDoesNotWriteOverANewerBalance)
{
    TableRig rig(single_zero_table, {{"win_amount", 50}});
    rig.click("NewRoul_take_btn");
    rig.reply(take, prize(1050));
    // The stake is laid while the win is still being counted up. The last step must not put 1050
    // back: 1050 - 100 = 950.
    rig.stake(100, "red");
    rig.wait(1s);
    EXPECT_EQ(rig.balance(), "950.00");
}

TEST(CouponRound, StakesListedWithoutAnAcceptedCouponAreNotPutOnTheBoard)
{
    // No total_play comes with the list, so no coupon was accepted. If the 500 were put on trio_1,
    // taking it back would raise the credit to 1500.
    TableRig rig(single_zero_table, {{"coupon_details", QJsonArray{500}}});
    rig.right_press("trio_1");
    EXPECT_EQ(rig.credit(), 1000);
}

} // namespace
TEST(CouponRound, AnEarlierRoundsResultThatComesLateIsNotTakenForThisRounds)
{
    TableRig rig(single_zero_table, {{"game_counter", 55}});
    ASSERT_TRUE(rig.pending(poll));
    // The id is kept because a second poll will be out by the time this one is answered.
    const int first_ask = rig.request(poll).id;
    rig.wait(60s);
    ASSERT_EQ(rig.requests(poll).size(), 2u) << "the next round's own poll";

    const QString shown = rig.text("Roulhst_0.txt");
    rig.finish(first_ask, platform::HttpResponse{200, net::json_text(result(3)).toUtf8()});
    // From second 55 this reaches the end of the round, where a result at hand would spin; the
    // frames after it would let that spin finish.
    rig.wait(5s);
    rig.frames(spin_frames);
    EXPECT_EQ(rig.text("Roulhst_0.txt"), shown) << "nothing spun on the earlier round's answer";

    // The round's own answer comes after its end and so spins without a further wait.
    rig.reply(poll, result(22));
    rig.frames(spin_frames);
    EXPECT_EQ(rig.text("Roulhst_0.txt"), "22");
}

} // namespace quelmarin::games::roulette
