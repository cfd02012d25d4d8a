/*
 * Drives the timed wheel, where rounds and results arrive over the socket while the balance is
 * fetched with port_init requests. A round runs from Initial_start or Start_game through betting,
 * the sending of the stakes at 05, the result, and the run-down from 00 to the stop, where the
 * balance is asked for again. Table wraps these steps so that a test can enter at a chosen second.
 * Many tests then send a message late, twice or not at all, and check that stakes, result and next
 * round are unharmed.
 */
#include "games/wheel_card_race/spin_table/looks.h"
#include "net/json.h"
#include "support/rig.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quelmarin::games::wheel_card_race {
namespace {

using namespace support;

constexpr int lobby = 3;
constexpr int login = 2;
// Counted from 00, or from the result if that comes later: after 180 frames the wheel still turns,
// and the 181st stops it and sends the balance request.
constexpr int run_down_frames = 181;

const QJsonObject start_game = json(R"({"message": "Start_game",
    "history": [0, 1, 2, 3, 4, 5, 6, 7, 8, 2], "bonus": [1, 1, 1, 4, 1, 1, 1, 1, 1, 1]})");

// The time is a double so that tests can also send values no countdown could have, such as 1e12.
QJsonObject initial_start(double time)
{
    return with(start_game, {{"message", "Initial_start"}, {"time", time}});
}

// Doubles let a test send a number such as 2.5; the defaults describe a round without bonus or
// win.
QJsonObject angle_no(double win_no, double bonus = 1, double win_amount = 0)
{
    return {{"message", "angle_no"}, {"win_no", win_no}, {"bonus", bonus}, {"win_amount", win_amount}};
}

struct Table : Rig {
    Table()
    {
        enter_game("G-24", {{"balance", 1000}, {"play_count", 7}});
        accept();
    }

    void balance(double points) { reply("port_init", granted({{"balance", points}, {"play_count", 8}})); }
    // Needs an unanswered port_init request, which entering the game leaves behind. The sent
    // messages and sounds are read once to empty them, so that a test sees only what follows the
    // join.
    void join(int time)
    {
        balance(1000);
        push(initial_start(time));
        sent();
        sounds();
    }
    // The time is compared as text, so it needs both digits, as in "05".
    void wait_for(const QString& time)
    {
        wait_until([&] { return text("fortune_time_txt") == "00 : " + time; });
    }
    /// From any time in the countdown to the wheel's stop.
    void play_out(const QJsonObject& result)
    {
        // A result counts only after the cut-off at 05; one sent earlier would be ignored and the
        // round would end in a network error.
        wait_for("03");
        push(result);
        // The table asks for a new balance at the moment the wheel stops, so this request marks
        // the stop.
        wait_for_request("port_init");
    }
    // The row button is on screen just while bets are taken.
    bool betting() { return visible("s2wproTimer_odd_btn"); }
    double angle() { return node("SWPT_wheel").rotation(); }
};

// At this size doubles lie 16 apart, so a count that passed through one would come back ending in
// 6544 instead of 6547.
TEST(SpinTimer, SendsBackAPlayCountBeyondADoublesDigitsWithTheBets)
{
    Table rig;
    rig.reply("port_init", granted({{"balance", 1000}, {"play_count", qint64{98765432109876547}}}));
    rig.push(initial_start(23));
    rig.click("s2wproTimer_bet6", 2);
    rig.wait_for("05");
    const std::vector<QJsonObject> sent = rig.sent();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back()["action"], "Bet_values");
    EXPECT_EQ(net::Json(sent.back()["unique_id"]).whole(), 98765432109876547);
    // The written text is checked too, because it shows that the count goes out as a plain number
    // with all its digits.
    EXPECT_TRUE(rig.written().contains(R"("unique_id":98765432109876547})"));
}

TEST(SpinTimer, PlaysAWinningRound)
{
    Table rig;
    EXPECT_EQ(rig.request("port_init")["action"], "serverdata");
    EXPECT_EQ(rig.sent().at(0)["action"], "Initial_start");
    EXPECT_TRUE(rig.visible("s2w_connect"));

    rig.join(23);
    EXPECT_FALSE(rig.visible("s2w_connect"));
    // The wheel rests on the newest history entry, here 2. Number n lies at 144 - 36 * n degrees,
    // which gives 72 for 2 and -72 for 6.
    EXPECT_EQ(rig.angle(), 72);
    EXPECT_EQ(rig.text("history_box_3.bonusnumber_txt"), "3");
    EXPECT_EQ(rig.frame("history_box_3.bns"), 4);
    rig.click("s2wproTimer_bet6", 4);
    rig.wait(1s);
    EXPECT_EQ(rig.text("fortune_time_txt"), "00 : 22");
    EXPECT_EQ(rig.node("s2w_timer_masktop").x(), 965 + 5 * 18);

    rig.wait_for("10");
    EXPECT_TRUE(rig.visible("s2w_timer_pop_lst"));
    rig.wait_for("05");
    // The play count is the 8 that came with the balance in join(), not the 7 from entering the
    // game, and the balance has the 20 staked already taken off.
    const QJsonObject bets = json(R"({"action": "Bet_values", "unique_id": 8, "current_balance": 980,
        "total_bet": 20, "bet_values": [0, 0, 0, 0, 0, 0, 20, 0, 0, 0]})");
    EXPECT_EQ(rig.sent(), std::vector{with(bets, {{"game_key", Rig::session_key}})});
    // Betting has closed at 05, so this chip must not change the credit.
    rig.click("s2wproTimer_bet6");
    EXPECT_EQ(rig.credit(), 980);

    // A hit pays nine times the stake, times the bonus: 20 * 9 * 3 = 540.
    rig.push(angle_no(6, 3, 540));
    rig.wait_for("00");
    rig.frames(run_down_frames - 1);
    EXPECT_FALSE(rig.pending("port_init"));
    rig.frames(1);
    EXPECT_EQ(rig.angle(), -72);
    EXPECT_EQ(rig.frame("s2wpro_timer_inner_wheel_position"), 3);
    EXPECT_EQ(rig.text("s2wproTimer_totalwin_txt"), "540.00");
    // The 980 left after the bet plus the win of 540.
    rig.balance(1520);

    rig.push(start_game);
    EXPECT_FALSE(rig.betting()) << "a round that starts during the result sound is sat out";
    rig.wait_until([&] { return rig.visible("youwin_base3"); });
    rig.frames(2);
    // The amount counts upwards, so two frames after the popup appears it is still on its way to
    // 540.
    EXPECT_EQ(rig.text("youwin_base3.totwon_txt"), "156.00");
    rig.wait(3s);
    // This text is the win before the bonus, 540 / 3.
    EXPECT_EQ(rig.text("youwin_base3.youwon_txt"), "180.00");
    EXPECT_EQ(rig.text("youwin_base3.totwon_txt"), "540.00");
    EXPECT_EQ(rig.text("history_box_9.bonusnumber_txt"), "6");
    // The first four sounds are the chips laid on 6.
    EXPECT_EQ(rig.sounds().mid(4), QStringList({"sfx_last_chance", "sfx_nomoregames", "sfx_wheelspin",
                                                "sfx_simplerotation", "sfx_result", "sfx_youwin"}));

    rig.push(start_game);
    rig.click("s2wproTimer_previous_btn");
    EXPECT_EQ(rig.text("s2wproTimer_bet6.bet_txt"), "20");
    // Repeating the last bet takes 20 from the new balance of 1520.
    EXPECT_EQ(rig.text("s2wproTimerBalance_txt"), "1500.00");
    rig.wait(1s);
    EXPECT_FALSE(rig.visible("youwin_base3"));

    rig.click("info_btn");
    rig.click("spin2win_infowindow.history");
    EXPECT_EQ(rig.children("historyvalues"), 1u);
    EXPECT_EQ(rig.text("historylist.idNo_txt"), "8");
    EXPECT_EQ(rig.text("ttwnTxt"), "540");
    rig.click("close_s2wp");
    EXPECT_EQ(rig.screen(), lobby);
    EXPECT_FALSE(rig.socket_alive());
}

TEST(SpinTimer, TheWheelStopsOnTheLastResultBeforeItRunsDownAndListsItOnce)
{
    Table rig;
    rig.join(23);
    rig.click("s2wproTimer_bet6", 4);
    // At 04 the bets are out and results are accepted, so the stale one is taken at first and has
    // to be replaced by the next.
    rig.wait_for("04");
    // A copy of the last round's result, then the round's own, twice.
    rig.push(angle_no(2));
    rig.wait_for("03");
    rig.push(angle_no(6, 3, 540));
    rig.push(angle_no(6, 3, 540));
    rig.wait_for_request("port_init");
    EXPECT_EQ(rig.angle(), -72);
    EXPECT_EQ(rig.text("win_position_text"), "6");
    EXPECT_EQ(rig.text("s2wproTimer_totalwin_txt"), "540.00");
    // Three results arrived for one bet, yet the round is recorded once, with the win of the last.
    const session::GameSummary& summary = rig.client().record().game_summary;
    ASSERT_EQ(summary.size(), 1u);
    EXPECT_EQ(summary[0].bet, 20);
    EXPECT_EQ(summary[0].won, 540);
    EXPECT_FALSE(rig.visible("network_error"));
}

TEST(SpinTimer, RunsDownOntoEveryNumberAlsoWhenTheResultComesLate)
{
    Table rig;
    rig.join(0);
    // Joining at 0 skips the running round, and each pass then plays a whole round without bets.
    for (const ui::Segment& segment : ten_number_face(100).segments) {
        rig.push(start_game);
        // The countdown has run out by now, so the run-down starts with the result and its frames
        // are counted from there.
        rig.wait(49s);
        rig.push(angle_no(segment.label.toInt()));
        rig.frames(run_down_frames - 1);
        // The wheel turns by the opposite of the segment's angle, so the sum is 0 at the stop. The
        // remainder drops whole turns: a sum of 359 counts as -1, one degree short.
        EXPECT_NEAR(std::remainder(rig.angle() + segment.angle, 360), -1, 0.1)
            << "no visible jump at the stop";
        rig.frames(1);
        EXPECT_EQ(std::remainder(rig.angle() + segment.angle, 360), 0);
        EXPECT_EQ(rig.text("win_position_text"), segment.label);
        // Answers the request made at the stop, so that none is left open when the next round
        // begins.
        rig.balance(1000);
    }
}

TEST(SpinTimer, BettingOpensWithTheSecondOfRoundAndBalanceWhileTimeIsLeft)
{
    const struct {
        int time;
        stage::Duration balance_after;
        bool opens;
    } cases[] = {{30, 24s, true}, {30, 25s, false}, {6, 0s, true}, {5, 0s, false}, {0, 0s, false}};
    // Betting needs more than five seconds on the clock when the balance arrives: 30 less 24
    // leaves 6 and opens it, 30 less 25 leaves 5 and does not.
    for (const auto& [time, balance_after, opens] : cases) {
        Table rig;
        rig.push(initial_start(time));
        rig.wait(balance_after);
        // A running round alone opens nothing, whatever its time.
        EXPECT_FALSE(rig.betting());
        rig.balance(1000);
        EXPECT_EQ(rig.betting(), opens) << time;
    }
}

TEST(SpinTimer, StakesLeftOverFromTheLastRoundAreNotSentAgain)
{
    Table rig;
    rig.join(20);
    rig.click("s2wproTimer_bet1", 2);
    rig.play_out(angle_no(2));
    EXPECT_EQ(rig.sent().size(), 1u);

    // The balance does not come, so betting stays closed.
    rig.push(start_game);
    rig.wait_for("04");
    // The old stake is still shown, but it belongs to the finished round and must not go out for
    // this one.
    EXPECT_EQ(rig.text("s2wproTimer_bet1.bet_txt"), "10");
    EXPECT_TRUE(rig.sent().empty());
    // Number 1 wins nothing although 10 seems to lie on it. Since no bet was sent, this is not
    // taken for a wrong win.
    rig.play_out(angle_no(1));
    EXPECT_EQ(rig.text("win_position_text"), "1");
    EXPECT_EQ(rig.text("status_txt"), "No bet in this round");
    EXPECT_FALSE(rig.visible("network_error"));
}

TEST(SpinTimer, ATotalBelowTheMinimumIsNeitherSentNorOwedAWin)
{
    Table rig;
    rig.join(20);
    rig.click("s2wproTimer_bet1");
    // The chip of 5 lies on the winning number but was never sent, so a result without a win is
    // correct.
    rig.play_out(angle_no(1));
    EXPECT_TRUE(rig.sent().empty());
    EXPECT_FALSE(rig.visible("network_error"));
    EXPECT_EQ(rig.text("status_txt"), "Not played: minimum is 10");

    rig.balance(1000);
    rig.push(start_game);
    rig.click("info_btn");
    rig.click("spin2win_infowindow.history");
    // A round that was not played leaves no entry in the history.
    EXPECT_EQ(rig.children("historyvalues"), 0u);
}

TEST(SpinTimer, TheSpinOfAWatchedRoundDoesNotCostTheNextItsResult)
{
    Table rig;
    rig.join(4);
    rig.push(angle_no(3));
    // Six seconds from 04 lead two seconds past 00, so the next round starts shortly after the
    // wheel was set off.
    rig.wait(6s);
    rig.push(start_game);
    rig.click("s2wproTimer_bet5", 2);
    rig.play_out(angle_no(5, 1, 90));
    EXPECT_EQ(rig.text("s2wproTimer_totalwin_txt"), "90.00");
}

TEST(SpinTimer, ASecondAnswerToTheGreetingLeavesTheStakesAlone)
{
    Table rig;
    rig.join(30);
    rig.click("s2wproTimer_bet5");
    // The round is already under way, so this answer must not start it afresh and clear the table.
    rig.push(initial_start(28));
    EXPECT_EQ(rig.text("s2wproTimer_bet5.bet_txt"), "5");
}

TEST(SpinTimer, AFirstBalanceThatComesLastOpensNoBettingAgain)
{
    Table rig;
    rig.push(initial_start(3));
    // The round ends while the first balance request is still open, and the stop adds a second
    // one, which is answered first.
    rig.push(angle_no(4));
    rig.wait_for_request("port_init");
    rig.balance(1000);
    rig.push(start_game);
    rig.click("s2wproTimer_bet1", 2);
    rig.sounds();
    rig.sent();

    // It was sent before the newer one, so its balance and play count are older too.
    const QByteArray first_balance = net::json_text(granted({{"balance", 1500}, {"play_count", 7}})).toUtf8();
    // Finished by its id, because balance() has answered the newer request. Taking this reply in
    // would bring back the balance of 1500 and the play count 7.
    rig.finish(rig.requests("port_init").front().id, platform::HttpResponse{200, first_balance});
    EXPECT_TRUE(rig.sounds().isEmpty());
    EXPECT_EQ(rig.text("s2wproTimer_bet1.bet_txt"), "10");
    EXPECT_EQ(rig.credit(), 990);
    rig.wait_for("04");
    const std::vector<QJsonObject> sent = rig.sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["total_bet"], 10);
    // The bet carries the count from the newer reply.
    EXPECT_EQ(sent[0]["unique_id"], 8);
}

TEST(SpinTimer, ALateCopyOfTheJoinLeavesTheResultShownAndTheNextRoundOpen)
{
    // After the cut-off, during the spin, and once the wheel has stopped.
    enum class Comes { after_the_cut_off, during_the_spin, after_the_stop };
    for (const Comes comes : {Comes::after_the_cut_off, Comes::during_the_spin, Comes::after_the_stop}) {
        SCOPED_TRACE(static_cast<int>(comes));
        Table rig;
        rig.join(23);
        rig.click("s2wproTimer_bet6", 2);
        rig.wait_for("03");
        rig.push(angle_no(6, 1, 90));
        rig.sent();
        if (comes != Comes::after_the_cut_off)
            rig.wait_for("00");
        if (comes == Comes::after_the_stop)
            rig.wait_for_request("port_init");
        else if (comes == Comes::during_the_spin)
            rig.frames(10);
        // The copy shows a time at which betting would be open, so a table that took it in would
        // start a round that nobody plays.
        rig.push(initial_start(comes == Comes::after_the_cut_off ? 23 : 8));
        if (comes != Comes::after_the_stop)
            rig.wait_for_request("port_init");
        // The 990 left after the bet plus the win of 90.
        rig.balance(1080);
        EXPECT_EQ(rig.text("win_position_text"), "6");
        EXPECT_EQ(rig.text("s2wproTimer_totalwin_txt"), "90.00");
        EXPECT_FALSE(rig.betting());
        // A round joined at 8 fails for want of a result within 18 seconds, so 20 seconds are
        // enough to reveal one started by the copy.
        rig.wait(20s);
        EXPECT_FALSE(rig.visible("network_error"));
        EXPECT_TRUE(rig.sent().empty());
        EXPECT_EQ(rig.text("history_box_9.number_txt"), "6");
        rig.push(start_game);
        EXPECT_TRUE(rig.betting());
    }
}

TEST(SpinTimer, DropsMessagesThatItCannotUse)
{
    Table rig;
    rig.join(0);
    rig.push(angle_no(3));
    // The number 10 is outside 0 to 9, and in the next message the bonus 6 is outside 1 to 5.
    rig.push(with(start_game, {{"history", QJsonArray{1, 10}}}));
    rig.push(with(start_game, {{"bonus", QJsonArray{6}}}));
    rig.push(with(initial_start(30), {{"time", "soon"}}));
    rig.push(initial_start(1e12));
    EXPECT_FALSE(rig.betting());

    rig.push(start_game);
    rig.wait_for("04");
    rig.sounds();
    // An undefined value removes the key from a QJsonObject, so the last of these has no
    // win_amount at all.
    for (const QJsonObject& result :
         {angle_no(10), angle_no(-1), angle_no(2.5), angle_no(3, 0), angle_no(3, 6),
          with(angle_no(3), {{"win_amount", QJsonValue::Undefined}})})
        rig.push(result);
    // The wheel still rests on 2, the newest entry of the history in start_game.
    EXPECT_EQ(rig.angle(), 72);
    EXPECT_TRUE(rig.sounds().isEmpty());
    EXPECT_TRUE(rig.socket_alive());
}

TEST(SpinTimer, EveryFailureEndsWhereItShould)
{
    const struct {
        const char* name;
        std::function<void(Table&)> cause;
        const char* overlay; ///< None: the login screen.
        // Set where the failure shows its overlay but the socket stays open and the countdown runs
        // on.
        bool goes_on = false;
    } cases[] = {
        {"expired", [](Table& rig) { rig.reply("port_init", expired()); }, nullptr},
        {"unreadable", [](Table& rig) { rig.reply_raw("port_init", "<html>"); }, nullptr},
        {"refused", [](Table& rig) { rig.reply("port_init", refused("closed")); }, "game_unavailable"},
        {"no balance", [](Table& rig) { rig.fail("port_init"); }, "network_error", true},
        {"socket closed", [](Table& rig) { rig.drop(); }, "network_error"},
        {"socket failed", [](Table& rig) { rig.fail_socket(); }, "network_error"},
        {"wrong win", [](Table& rig) { rig.push(angle_no(3, 1, 90)); }, "network_error"},
        {"no result", [](Table& rig) { rig.wait(18s); }, "network_error"},
        {"result before the cut-off",
         [](Table& rig) {
             // With 8 seconds left this is before the cut-off. The result is not kept for later,
             // so the round fails as if none had come.
             rig.push(angle_no(3));
             rig.wait(18s);
         },
         "network_error"},
    };
    for (const auto& [name, cause, overlay, goes_on] : cases) {
        SCOPED_TRACE(name);
        Table rig;
        // Sent without a balance, so nothing is staked: the 90 in "wrong win" has no bet behind
        // it, and "no result" waits ten seconds past 00.
        rig.push(initial_start(8));
        cause(rig);
        EXPECT_EQ(rig.socket_alive(), goes_on);
        if (!overlay) {
            EXPECT_EQ(rig.screen(), login);
            continue;
        }
        const QString time = rig.text("fortune_time_txt");
        rig.wait(1s);
        EXPECT_EQ(rig.text("fortune_time_txt") != time, goes_on);
        rig.click(overlay);
        EXPECT_EQ(rig.screen(), lobby);
    }
}

TEST(SpinTimer, TheBalancePopWaitsForItsOk)
{
    Table rig;
    rig.join(30);
    rig.click("s2wproTimer_coin_500");
    // Two chips use up the 1000, and the third brings the message.
    rig.click("s2wproTimer_bet0", 3);
    rig.wait(3s);
    EXPECT_EQ(rig.frame("insufficient_balance"), 10);
    rig.click("insufficient_balance.insuf.ok_btn");
    rig.frames(4);
    EXPECT_FALSE(rig.visible("insufficient_balance"));
}

TEST(SpinTimer, APlayerWhoComesBackForTheResultGetsTheWin)
{
    Table rig;
    rig.join(10);
    rig.click("s2wproTimer_bet6", 4);
    rig.wait_for("04");
    rig.click("s2wproTimer_close_btn");
    rig.enter_game("G-24", {{"balance", 980}, {"play_count", 8}});
    rig.accept();
    // The new table starts without chips. The win of 180 still has to match the 20 on 6 that was
    // sent before the player left.
    rig.join(4);
    rig.play_out(angle_no(6, 1, 180));
    EXPECT_FALSE(rig.visible("network_error"));
    EXPECT_EQ(rig.text("s2wproTimer_totalwin_txt"), "180.00");
}

TEST(SpinTimer, KeepsTheBalanceOfTheStandIn)
{
    Rig rig({.stand_in = true});
    // Lets time pass before entering, so that the player does not arrive at the very start.
    rig.wait(12345ms);
    rig.enter_game("G-24");
    for (int round = 0; round < 12; ++round) {
        // Four of the twelve rounds stake 5, which is below the minimum of 10 and never sent. The
        // other eight stake 5 on each odd number, 25 a round, which gives the 200 read below.
        rig.click(round % 3 == 0 ? "s2wproTimer_bet3" : "s2wproTimer_odd_btn");
        rig.wait_until([&] { return !rig.visible("s2wproTimer_odd_btn"); });
        rig.wait_until([&] { return rig.visible("s2wproTimer_odd_btn"); }, 21s);
        // Also covers the rounds below the minimum, whose 5 has to be back in the credit.
        ASSERT_EQ(rig.credit(), rig.service_balance());
    }
    rig.click("info_btn");
    rig.click("spin2win_infowindow.history");
    EXPECT_EQ(rig.text("ttbtTxt"), "200");
    EXPECT_GT(rig.text("ttwnTxt").toDouble(), 0);
    EXPECT_EQ(rig.service_balance(), 10000 - 200 + rig.text("ttwnTxt").toDouble());
}

} // namespace
} // namespace quelmarin::games::wheel_card_race
