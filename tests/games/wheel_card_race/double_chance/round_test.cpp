/*
 * Plays rounds of a game with two digit wheels by clicking its controls and reading its scene. In
 * most tests a Table is the server: a port_init reply brings the balance, socket messages open the
 * round and carry its result, and an "index" request takes the stakes out at the cut-off. Once the
 * wheels have stopped, the client asks for port_init again, and many tests wait for that request
 * as the sign that the spin is over. The last suite uses a Rig with stand_in set, whose own
 * service runs the rounds, and compares the balances on both sides.
 */
#include "games/wheel_card_race/double_chance/rules.h"
#include "stage/text.h"
#include "table.h"

#include <cmath>

namespace quelmarin::games::double_chance {
namespace {

// Screen numbers as rig.screen() reports them: an expired session ends at login, other failures at
// the lobby.
constexpr int login = 2;
constexpr int lobby = 3;

// The count arrives as a double here. Formatting with few significant digits would print an
// exponent, such as 1.23457e+14, instead of the fifteen digits.
TEST(DoubleChanceRound, ShowsTheGameIdWhole)
{
    Table rig;
    rig.reply("port_init", granted({{"balance", 1000}, {"play_count", 123456789012345.0}}));
    const auto& field = dynamic_cast<const stage::TextField&>(rig.node("unique_id_txt"));
    // Joining the shown lines with a space accepts a text that wraps inside its field.
    EXPECT_EQ(field.shown_lines().join(' '), "Game ID: 123456789012345");
}

// Doubles of this size, above 2^56, lie 16 apart, so 98765432109876547 survives only if it stays a
// 64-bit integer from the reply to the request. The request is searched as text because reading
// the number back through a double could hide a rounding.
TEST(DoubleChanceRound, ShowsAndSendsBackAPlayCountBeyondADoublesDigits)
{
    Table rig;
    rig.reply("port_init", granted({{"balance", 1000}, {"play_count", qint64{98765432109876547}}}));
    rig.push(initial_start(23));
    EXPECT_EQ(rig.text("unique_id_txt"), "Game ID: 98765432109876547");
    rig.click("point_59");
    // The bet counts as the next play.
    EXPECT_TRUE(rig.wait_for_request("index")["test1"].contains(R"("uniqid":98765432109876548,)"));
}

// Follows one round from greeting to payout. Stakes are 5 on 59, 2 x 5 on tens digit 5 and 4 x 5
// on units digit 3, together 35, which leaves 965 of 1000. The result 59 with bonus 3 pays 3 x 540
// = 1620, so the closing balance is 965 + 1620 = 2585.
TEST(DoubleChanceRound, PlaysAWinningRound)
{
    Table rig;
    EXPECT_EQ(rig.request("port_init")["action"], "serverdata");
    EXPECT_THAT(rig.sent().at(0).keys(),
                ElementsAre("agent_id", "current_balance", "dev", "game_key", "hello", "stock_id", "uid"));
    rig.join(23);
    EXPECT_EQ(rig.message(), "Place Your Bets!");
    // The first entry of historyD is 7, shown with two digits.
    EXPECT_EQ(rig.text("double_hst_0"), "07");
    EXPECT_EQ(rig.text("unique_id_txt"), "Game ID: 7");
    // The wheels rest where the previous result left them. Digit 6 on the outer wheel stops at
    // 1224 degrees, which is 144 after three full turns; digit 1 on the inner wheel stops at
    // -1368, which is 72 after adding four turns.
    EXPECT_EQ(rig.angle("baharWheel"), 144);
    EXPECT_EQ(rig.angle("andharWheel"), 72);
    rig.click("point_59");
    rig.click("bahar_5", 2);
    rig.click("andar_3", 4);

    rig.wait_for("21");
    EXPECT_EQ(rig.message(), "Last chance");
    EXPECT_EQ(rig.frame("timslid"), 39);
    rig.wait_for("20");
    EXPECT_TRUE(rig.visible("yellowMc") && !rig.visible("greenMc"));

    // The record goes out when the countdown reaches 10, which the clock confirms in the next
    // check.
    const QJsonObject record = rig.record();
    EXPECT_EQ(rig.text("double_time_txt"), "10");
    EXPECT_THAT(rig.request("index").raw.headers, IsEmpty());
    EXPECT_EQ(record["game_key"], Rig::session_key);
    // The join reported play count 7, and the bet counts as the play after it.
    EXPECT_EQ(record["uniqid"], 8);
    EXPECT_EQ(record["total_bet"], 35);
    EXPECT_EQ(record["current_balance"], 965);
    EXPECT_EQ(record["andar_betvalues"][3], 20);
    EXPECT_EQ(record["bahar_betvalues"][5], 10);
    EXPECT_EQ(record["double_betvalues"][59], 5);
    // A number's win adds up the bets it satisfies, singles at 9 times and doubles at 90 times the
    // stake. For 59 that is 5 x 90 + 10 x 9 = 540; for 53 it is 10 x 9 + 20 x 9 = 270; 35 matches
    // neither digit bet, because the digits are swapped.
    EXPECT_EQ(record["win_values"][59], 540);
    EXPECT_EQ(record["win_values"][53], 270);
    EXPECT_EQ(record["win_values"][35], 0);
    rig.reply_raw("index", "ok");
    EXPECT_EQ(rig.message(), "Bet Confirmed");
    // A click after the cut-off must neither add a stake nor change the credit.
    rig.click("point_59");
    EXPECT_EQ(rig.credit(), 965);

    rig.push(angle_no(59, 1620, 3));
    rig.wait_for("00");
    EXPECT_EQ(rig.text("his_double.txt_pos"), "59");
    // Reading the sounds empties the list, so the later check sees just those of the spin.
    rig.sounds();
    rig.wait(1s);
    EXPECT_EQ(rig.node("wheel_window").y(), 406);
    rig.frames(4);
    EXPECT_EQ(rig.angle("baharWheel"), 151);
    rig.frames(1);
    rig.wait(4s);
    EXPECT_TRUE(rig.visible("blue_top") && !rig.visible("blue_mid"));
    // The result's history is held back until the wheels have stopped; showing 59 here would give
    // the result away early.
    EXPECT_EQ(rig.text("double_hst_1"), "61");
    rig.wait(2s);
    EXPECT_THAT(rig.sounds(), ElementsAre("spinSound", "cling_sound", "cling_sound", "sfx_win"));
    EXPECT_EQ(rig.text("mid_wheel_in.win_no_mc.txt"), "59");
    // The bonus wheel advances three frames per step, so bonus 3 stands on frame 7.
    EXPECT_EQ(rig.frame("doubleCh_bonusWheel"), 7);
    EXPECT_EQ(rig.text("double_total_win_txt"), "1620");
    // The result's history is [-1, 59]. The -1 leaves the 07 in the first place untouched, while
    // 59 replaces 61 in the second.
    EXPECT_EQ(rig.text("double_hst_0"), "07");
    EXPECT_EQ(rig.text("double_hst_1"), "59");
    // Digit 5 carried a stake and gets the winning glow. Digit 9 came up without one, so the units
    // glow is the variant for no win, even though andar_3 was staked.
    for (const auto& [glow, cell] :
         {std::pair{"singlewinGlow", "point_59"}, std::pair{"baharWinGlow", "bahar_5"},
          std::pair{"andharNoWinGlow", "andar_9"}}) {
        EXPECT_TRUE(rig.visible(glow) && rig.playing(glow)) << glow;
        EXPECT_EQ(rig.node(glow).position(), rig.node(cell).position()) << glow;
    }

    rig.wait(5s);
    EXPECT_FALSE(rig.visible("singlewinGlow"));
    EXPECT_EQ(rig.node("wheel_window").y(), -396);
    // A new round alone does not open betting after a played one. The new balance has to arrive as
    // well, or stakes would be placed against an outdated credit.
    rig.push(start_timer);
    EXPECT_FALSE(rig.betting());
    rig.balance(2585);
    EXPECT_EQ(rig.message(), "Place Your Bets");
    EXPECT_EQ(rig.text("double_info_txt"), "No more bets");
    EXPECT_EQ(rig.stake("point_59"), "");
}

// Ten rounds bring each digit up once on both wheels. The units run 0, 2, 4, 6, 8 and then 1, 3,
// 5, 7, 9, so the two wheels differ in most rounds and the digit sums are sometimes even,
// sometimes odd, which covers both glows.
TEST(DoubleChanceRound, TheWheelsStopOnEveryDigit)
{
    // Indexed by digit, 36 degrees apart. The outer wheel makes at least three full turns forwards
    // (1080) and the inner one at least three backwards (-1080), and neither reaches a fourth.
    const double outer[] = {1080, 1404, 1368, 1332, 1296, 1260, 1224, 1188, 1152, 1116};
    const double inner[] = {-1332, -1368, -1404, -1080, -1116, -1152, -1188, -1224, -1260, -1296};
    Table rig;
    for (int tens = 0; tens < 10; ++tens) {
        const int units = tens < 5 ? 2 * tens : 2 * tens - 9;
        EXPECT_EQ(getRotationChange(bahar_angle(tens), true), outer[tens]);
        EXPECT_EQ(getRotationChange(andar_angle(tens), false), inner[tens]);
        // Only the first round is joined: a join is the answer to the one greeting.
        rig.push(tens == 0 ? initial_start(4) : start_timer);
        rig.play_out(angle_no(10 * tens + units));
        // The wheel may report its angle with or without the full turns. The remainder by 360 is 0
        // in both cases: 144 against 1224 differs by exactly three turns.
        EXPECT_EQ(std::remainder(rig.angle("baharWheel") - outer[tens], 360), 0);
        EXPECT_EQ(std::remainder(rig.angle("andharWheel") - inner[units], 360), 0);
        EXPECT_TRUE(rig.visible((tens + units) % 2 == 0 ? "winGlowR" : "winGlowG"));
        // The join came with 4 seconds left, past the cut-off at 10, so that round must not post a
        // record.
        if (tens == 0) {
            EXPECT_THAT(rig.requests("index"), IsEmpty());
        }
        rig.wait(6s);
    }
}

// Eleven seconds is the smallest join time that opens betting. Two seconds later its countdown has
// passed 10 and posted one record; the others, including the negative time, post none.
TEST(DoubleChanceRound, OpensBettingOnlyWithMoreThanTenSecondsLeft)
{
    for (const int time_left : {-3, 0, 10, 11}) {
        Table rig;
        rig.join(time_left);
        EXPECT_EQ(rig.betting(), time_left == 11) << time_left;
        rig.wait(2s);
        EXPECT_EQ(rig.requests("index").size(), time_left == 11 ? 1 : 0) << time_left;
    }
}

// With no result at zero the wheels turn at a steady pace, 10 degrees a frame in opposite
// directions: after three frames 144 has become 174 and 72 has become 42. The late result must
// take over that motion without a second spinSound.
TEST(DoubleChanceRound, ALateResultEndsTheWaitSpinAndSpinsOnce)
{
    Table rig;
    rig.join(2);
    rig.wait_for("00");
    rig.frames(3);
    EXPECT_EQ(rig.angle("baharWheel"), 174);
    EXPECT_EQ(rig.angle("andharWheel"), 42);
    rig.sounds();
    // A bonus of 9 with no win leaves the bonus wheel on its first frame.
    rig.push(angle_no(7, 0, 9));
    rig.wait(15s);
    EXPECT_THAT(rig.sounds(), ElementsAre("spinSound", "cling_sound", "cling_sound"));
    EXPECT_EQ(rig.text("win_no_mc.txt"), "07");
    EXPECT_EQ(rig.frame("doubleCh_bonusWheel"), 1);
    EXPECT_FALSE(rig.visible("dbl_network_error"));
}

// The second round starts without a result for the first. Its record must not repeat the stake of
// 5 that has already been sent.
TEST(DoubleChanceRound, StakesNeverGoOutTwice)
{
    Table rig;
    rig.join(12);
    rig.click("point_5");
    rig.record();
    rig.push(start_timer);
    const QJsonObject record = rig.record();
    EXPECT_EQ(record["total_bet"], 0);
    // A record without stakes has five fields; the one with stakes in the winning round has at
    // least eight.
    EXPECT_EQ(record.size(), 5);
}

// Joining at 4 seconds means the first round is only watched, and the next one may open before it
// has finished. The 10 staked on 12 by then belongs to the new round, so the old result 12 must
// not light it up. The balance reply replaces the credit, and the open stakes have to be taken off
// again: 1000 - 10 = 990.
TEST(DoubleChanceRound, StakesPlacedWhileAWatchedRoundEndsAreKeptAndPaidFor)
{
    Table rig;
    rig.join(4);
    rig.push(angle_no(12));
    rig.wait(7s);
    rig.push(start_timer);
    rig.click("point_12", 2);
    rig.wait_for_request("port_init");
    EXPECT_EQ(rig.text("win_no_mc.txt"), "12");
    EXPECT_FALSE(rig.visible("singlewinGlow"));
    rig.balance(1000);
    EXPECT_EQ(rig.credit(), 990);
    EXPECT_EQ(rig.text("double_totalBet_txt"), "10");

    // A restarted round finds betting open, and leaves the board as it is.
    rig.push(start_timer);
    EXPECT_EQ(rig.credit(), 990);
    EXPECT_EQ(rig.text("double_totalBet_txt"), "10");
}

// The result is sent three times in all, before, during and after the spin's end is reported, yet
// the history gets one row. The win is 10 x 90 = 900, which makes the balance 990 + 900 = 1890.
TEST(DoubleChanceRound, ARoundSpinsToItsOwnResultAndListsItOnce)
{
    Table rig;
    rig.join(23);
    rig.click("point_12", 2);
    // A copy of the last round's result, which the round's own replaces.
    rig.push(angle_no(61));
    rig.wait_for("03");
    rig.push(angle_no(12, 900));
    rig.push(angle_no(12, 900));
    rig.wait_for_request("port_init");
    EXPECT_EQ(rig.text("win_no_mc.txt"), "12");
    rig.push(angle_no(12, 900));
    rig.next_round(1890);
    rig.click("double_info_btn");
    rig.click("btn_gamehistory");
    EXPECT_EQ(rig.children("historyvalues"), 1);
    EXPECT_EQ(rig.text("ttwnTxt"), "900");
    EXPECT_FALSE(rig.visible("dbl_network_error"));
}

// The result 61 arrives in time but its round is replaced before it can spin. It has to be dropped
// with that round, otherwise the next one would spin to 61 instead of 12.
TEST(DoubleChanceRound, AResultOfARoundThatTheNextOneOvertookIsNotSpunInIt)
{
    Table rig;
    rig.join(30);
    rig.record();
    rig.wait_for("05");
    rig.push(angle_no(61));
    // The server begins the next round before this one's countdown has ended.
    rig.wait(3s);
    rig.push(start_timer);
    rig.wait_for("00");
    rig.wait(3s);
    rig.push(angle_no(12));
    rig.wait_for_request("port_init", 20s);
    EXPECT_EQ(rig.text("win_no_mc.txt"), "12");
    EXPECT_FALSE(rig.visible("dbl_network_error"));
}

// Here the countdown has already ended when the next round opens, so 61 still has to be shown
// although betting is open again. It must not be carried over as the result of the new round,
// which gets 12.
TEST(DoubleChanceRound, ARoundThatOpensWhileTheWheelsComeInSpinsItsOwnResult)
{
    Table rig;
    rig.join(4);
    rig.push(angle_no(61));
    rig.wait_for("00");
    // The next round opens before the wheels have come in for this one's result.
    rig.wait(500ms);
    rig.push(start_timer);
    ASSERT_TRUE(rig.betting());
    rig.wait(10s);
    EXPECT_EQ(rig.text("win_no_mc.txt"), "61");
    // The request for a balance may or may not be open at this point, and a reply is given just
    // when it is.
    if (rig.pending("port_init"))
        rig.balance(1000);

    rig.wait_for("05");
    rig.push(angle_no(12));
    rig.wait_for_request("port_init", 20s);
    EXPECT_EQ(rig.text("win_no_mc.txt"), "12");
    EXPECT_FALSE(rig.visible("dbl_network_error"));
}

// The first round is watched and the second is played, so a start message that may overlap the
// former must not interrupt the latter. The message is remembered: betting opens with the balance,
// 995 + 450 = 1445, without another start.
TEST(DoubleChanceRound, AfterALateJoinThePlayersOwnSpinIsNotCutShort)
{
    Table rig;
    rig.join(4);
    rig.push(angle_no(12));
    rig.wait(7s);
    rig.push(start_timer);
    rig.wait_for_request("port_init");
    rig.balance(1000);
    rig.click("point_5");

    rig.record();
    rig.push(angle_no(5, 450));
    // Ten seconds of countdown remain after the record, so this point lies about three seconds
    // into the spin.
    rig.wait(13s);
    rig.push(start_timer);
    EXPECT_TRUE(rig.visible("wheel_window"));
    EXPECT_FALSE(rig.betting());
    rig.wait_for_request("port_init");
    rig.balance(1445);
    EXPECT_TRUE(rig.betting());
    EXPECT_EQ(rig.credit(), 1445);
}

// The stray join claims 12 seconds left. If it were obeyed, its countdown would pass the cut-off
// within the 20 seconds waited below, post a second record and then miss a result.
TEST(DoubleChanceRound, ALateCopyOfTheJoinDuringTheSpinLeavesTheResultAndTheNextRound)
{
    Table rig;
    rig.join(30);
    rig.click("point_5");
    rig.record();
    rig.push(angle_no(5, 450));
    rig.wait_for("00");
    rig.wait(2s);
    rig.push(initial_start(12));
    rig.wait_for_request("port_init");
    EXPECT_TRUE(rig.visible("singlewinGlow"));
    rig.balance(1445);
    rig.wait(20s);
    EXPECT_FALSE(rig.visible("dbl_network_error"));
    EXPECT_EQ(rig.requests("index").size(), 1u);
    rig.push(start_timer);
    EXPECT_TRUE(rig.betting());
    EXPECT_EQ(rig.credit(), 1445);
}

// The status decides, not the arrival of an answer: after a 502 the bar keeps "No More Bets"
// instead of confirming, and the result is still played.
TEST(DoubleChanceFailures, AFailedBetPostIsNotConfirmedAndTheRoundGoesOn)
{
    Table rig;
    rig.join(12);
    rig.record();
    rig.reply_raw("index", "<html>", 502);
    EXPECT_EQ(rig.message(), "No More Bets");
    rig.play_out(angle_no(3));
    EXPECT_FALSE(rig.visible("dbl_network_error"));
}

// Each cause is applied to a game that has been told of a round with 30 seconds left, so a
// countdown that kept running would be noticed.
TEST(DoubleChanceFailures, EachStopsTheGameUnderItsOverlay)
{
    struct Case {
        const char* overlay;
        std::function<void(Table&)> cause;
    };
    // The inner function captures the body by value, because the argument it came from is gone by
    // the time the case runs.
    const auto answer = [](const QByteArray& body) {
        return [body](Table& rig) { rig.reply_raw("port_init", body); };
    };
    // The refusals include a success field that is the text "true" rather than a boolean, and one
    // that is absent; neither counts as success.
    const Case cases[] = {
        {"dbl_game_unavailable", answer(R"({"success": false, "message": "closed"})")},
        {"dbl_game_unavailable", answer(R"({"success": "true", "balance": 1, "play_count": 1})")},
        {"dbl_game_unavailable", answer(R"({"message": "expired"})")},
        {"dbl_game_unavailable", answer("<html>")},
        {"dbl_network_error", [](Table& rig) { rig.fail("port_init"); }},
        {"dbl_network_error", [](Table& rig) { rig.fail_socket(); }},
        {"dbl_network_error",
         [](Table& rig) {
             // The balance comes after the connection is lost and must not bring the game back.
             rig.drop();
             rig.balance(1000);
         }},
    };
    for (int index = 0; const Case& failure : cases) {
        SCOPED_TRACE(index++);
        Table rig;
        rig.push(initial_start(30));
        failure.cause(rig);
        if (rig.socket_alive())
            rig.push(start_timer);
        // Long enough for the 30 seconds, or a newly started countdown, to run out and show any
        // bet that was still posted.
        rig.wait(70s);
        EXPECT_FALSE(rig.betting());
        EXPECT_THAT(rig.requests("index"), IsEmpty());
        EXPECT_TRUE(rig.point("close_double") && rig.point("close_double1"));
        rig.click(failure.overlay);
        EXPECT_EQ(rig.screen(), lobby);
        EXPECT_FALSE(rig.socket_alive());
    }

    // An expired session is the exception: it leads to the login screen with no overlay to click.
    Table rig;
    rig.reply("port_init", expired());
    EXPECT_EQ(rig.screen(), login);
    EXPECT_FALSE(rig.socket_alive());
}

// Digits must be whole numbers from 0 to 9, the win a number that is not negative, and the bonus
// present. Setting a key to Undefined removes it from a QJsonObject, which produces the last
// fault.
TEST(DoubleChanceFailures, MangledResultsCountAsMissing)
{
    Table rig;
    rig.join(2);
    const std::pair<QString, QJsonValue> faults[] = {
        {"baharValue", 10}, {"andharValue", -1}, {"andharValue", 2.5},
        {"winamount", -5},  {"winamount", "x"},  {"doubleBonus", QJsonValue::Undefined}};
    for (const auto& fault : faults)
        rig.push(with(angle_no(12), {fault}));
    // The error is due 12 seconds after joining with 2 left, ten seconds past zero. Checking 10 ms
    // before it shows that none of the six bad messages ends the wait early.
    rig.wait(11990ms);
    EXPECT_FALSE(rig.visible("dbl_network_error"));
    rig.wait(10ms);
    EXPECT_TRUE(rig.visible("dbl_network_error"));
}

TEST(DoubleChanceStandIn, RoundsLeaveBothWithTheSameBalance)
{
    Rig rig({.stand_in = true});
    // A join just before a full second leaves the client as far behind as it can be.
    rig.wait(12990ms);
    rig.enter_game("G-23");
    for (int round = 0; round < 10; ++round) {
        rig.wait_until([&] { return rig.frame("double_even_btn") == 2; });
        for (const char* control :
             {"double_even_btn", "double_odd_btn", "double_row_2", "andar_7", "bahar_4"})
            rig.click(control);
        // Read after the clicks, so the stakes are already taken off and only the win is to be
        // added.
        const double credit = rig.credit();
        const net::Json wins = rig.wait_for_request("index").json("test1")["win_values"];
        rig.wait_for_request("port_init");
        rig.settle();
        // Turns the frame back into the bonus by integer division: frame 1 gives 0 + 1 = 1 and
        // frame 7 gives 2 + 1 = 3.
        const int bonus = rig.frame("doubleCh_bonusWheel") / 3 + 1;
        // The win is worked out from the table the client itself sent, indexed by the number
        // drawn, and then compared with what the service credited.
        const double win = bonus * wins.raw()[rig.text("win_no_mc.txt").toInt()].toDouble();
        EXPECT_EQ(rig.text("double_total_win_txt").toDouble(), win);
        EXPECT_EQ(rig.service_balance(), credit + win);
        EXPECT_EQ(rig.credit(), rig.service_balance());
    }
}

// The client enters 57 seconds into the service's time, and must still be given that round's
// number. It ends up in the last history place.
TEST(DoubleChanceStandIn, AJoinAfterTheDrawStillGetsTheResult)
{
    Rig rig({.stand_in = true});
    rig.wait(57s);
    rig.enter_game("G-23");
    rig.wait(16s);
    EXPECT_FALSE(rig.visible("dbl_network_error"));
    EXPECT_EQ(rig.text("double_hst_9"), rig.text("win_no_mc.txt"));
}

TEST(DoubleChanceStandIn, TakesOneRecordARoundAndOnlyWithTheSessionKey)
{
    Rig rig({.stand_in = true});
    rig.enter_game("G-23");
    // One point on each of the 10 + 10 + 100 cells makes the total of 120. The session key is
    // taken from the client's greeting.
    const QJsonObject record{{"game_key", rig.sent().at(0)["game_key"]},
                             {"total_bet", 120},
                             {"andar_betvalues", json_list(std::vector(10, 1))},
                             {"bahar_betvalues", json_list(std::vector(10, 1))},
                             {"double_betvalues", json_list(std::vector(100, 1))}};
    // Posts straight to the service, so that records the client would not send can be tried.
    const auto post = [&](const QJsonObject& values) {
        return rig.service().post("/index", {}, net::encode_form({{"test1", net::json_text(values)}})).status;
    };
    QJsonArray over_the_limit = record["double_betvalues"].toArray();
    over_the_limit[4] = 1001;

    // The order matters: the two refused records must not use up the round's single place, so the
    // correct one after them is still accepted and its repeat is not. The balance shows one charge
    // of 120.
    EXPECT_EQ(post(with(record, {{"game_key", "guessed"}})), 400);
    EXPECT_EQ(post(with(record, {{"double_betvalues", over_the_limit}})), 400);
    EXPECT_EQ(post(record), 200);
    EXPECT_EQ(post(record), 400);
    EXPECT_EQ(rig.service_balance(), 10000 - 120);
}

} // namespace
} // namespace quelmarin::games::double_chance
