/*
 * Plays the live table against a scripted server: a socket that announces rounds and results, and
 * web requests that fetch the balance. A round normally runs from the join or start_timer through
 * the close of bets, where the record goes out, to the spin and a new port_init request. The tests
 * shift, repeat, mangle or drop single messages on that path and check that stakes are sent once,
 * results are listed once and the credit follows the server's balance. Reading sent() or sounds()
 * also empties it, so bare calls to them mark the point from which a test counts.
 */
#include "tables.h"

namespace quelmarin::games::live_roulette {
namespace {

constexpr auto rebet = "rltGrn_60_rebet_btn";
constexpr auto refresh = "rltGrn_60_refresh";
constexpr auto message = "rltGrn_60_Msg";

/// A table at which 10 on red has been played and lost; the balance has been asked for.
void lose_a_round(LiveRig& rig)
{
    rig.open_betting();
    rig.click("coin12");
    rig.click("red");
    // Zero makes red lose. The port_init request is left open so that each caller decides when, or
    // whether, its answer arrives.
    rig.play_out(0);
}

TEST(LiveRound, ShowsAndSendsBackAPlayCountBeyondADoublesDigits)
{
    LiveRig rig;
    rig.accept();
    // The count lies beyond 2^53, where doubles this large are 16 apart; a trip through one would
    // turn the final 547 into 544.
    rig.reply("port_init", granted({{"balance", 1000}, {"play_count", qint64{98765432109876547}}}));
    rig.join(0);
    EXPECT_EQ(rig.text("hand_id"), "1001G-1598765432109876547");
    rig.sent();
    rig.click("coin12");
    rig.click("red");
    EXPECT_EQ(net::Json(rig.record()["uniqid"]).whole(), 98765432109876547);
    // The raw text is checked as well, because the number has to travel unquoted and with its full
    // digits.
    EXPECT_TRUE(rig.written().contains(R"("uniqid":98765432109876547,)"));
}

TEST(LiveRound, RunsFromTheGreetingToTheNextOpening)
{
    LiveRig rig;
    EXPECT_THAT(rig.requests("port_init"), IsEmpty());
    rig.accept();
    EXPECT_THAT(rig.sent(),
                ElementsAre(QJsonObject{{"hello", "initial_start"}, {"game_key", Rig::session_key}}));
    EXPECT_EQ(rig.request("port_init").raw.body, "game_code=G-15");
    // Of the five history entries 50 and null are no results. They leave their places blank
    // without moving the others, so the joined text is 0, 11 and 12.
    rig.say("initial_start",
            {{"time_left", 30}, {"roll_no", -1}, {"history", QJsonArray{0, 11, 12, 50, QJsonValue()}}});
    rig.reply("port_init", granted({{"balance", "1000"}, {"play_count", "7"}}));
    EXPECT_EQ(rig.text("hand_id"), "1001G-157");
    EXPECT_EQ(rig.text("G_0") + rig.text("B_1") + rig.text("R_2") + rig.text("B_3") + rig.text("G_4"),
              "01112");
    EXPECT_EQ(rig.text("needle.display_txt"), "60");

    for (const char* target : {"coin12", "pt0", "column_1", "nb_zerospiel"})
        rig.click(target);
    // Half of the 60 s were gone at the join, and ten more bring the timer to frame 40.
    rig.wait(10s);
    EXPECT_EQ(rig.frame("needle.Timer_Anim"), 40);
    EXPECT_EQ(rig.frame(message), 2);
    rig.wait(1s);
    EXPECT_FALSE(rig.visible(message));

    QJsonObject record = rig.record();
    EXPECT_EQ(rig.text("needle.display_txt"), "7");
    // Number 0 wins 350 from pt0 and 50 from nb_zerospiel, 1 wins 30 from its column, 2 nothing
    // and 3 wins 50. Taking the array out leaves a record that can be compared as a whole.
    const QJsonArray wins = record.take("win_values").toArray();
    EXPECT_EQ((QJsonArray{wins[0], wins[1], wins[2], wins[3], wins.count()}),
              (QJsonArray{400, 30, 0, 50, 37}));
    record.remove("bet_values");
    EXPECT_EQ(record,
              support::json(R"({"hello": "values", "uid": 1001, "uniqid": 7, "dev": "0", "total_bet": 30,
                                        "current_balance": 970, "agent_id": "agent", "stock_id": "stockist"})"));
    EXPECT_FALSE(rig.betting_open() || rig.visible("home_btn"));
    rig.say("bet_ok");
    EXPECT_EQ(rig.frame(message), 5);

    rig.roll(0);
    rig.sounds();
    rig.wait_for_request("port_init");
    EXPECT_THAT(rig.sounds(), ElementsAre("roul_wheel_start", "roul_ending", "am_snd_0"));
    EXPECT_EQ(rig.text("Total_won_txt"), "You Won 400.00");
    // The new result enters at place 12 and the list moves down by one, so 11 stands at place 0
    // where 0 was.
    EXPECT_EQ(rig.text("G_12") + rig.text("B_0"), "011");
    // The win is shown but not added. The credit rises to 1370 only with the server's balance, so
    // nothing is counted twice.
    EXPECT_EQ(rig.credit(), 970);
    rig.wait(5s);
    EXPECT_EQ(rig.node("disp_coin").position(), rig.node("pt0").position());

    rig.reply("port_init", balance_of(1370));
    rig.wait(2s);
    EXPECT_FALSE(rig.has("disp_coin"));
    // A balance alone does not open the table; the same click works after start_timer and takes
    // 30.
    rig.click(rebet);
    EXPECT_EQ(rig.credit(), 1370);
    rig.say("start_timer");
    rig.click(rebet);
    EXPECT_EQ(stake_on(rig, "nb_zerospiel"), "10");
    EXPECT_EQ(rig.text("player_credit_txt"), "1340");
}

TEST(LiveRound, BettingNeedsTheRoundTheBalanceAndTime)
{
    struct Case {
        const char* game;
        double seconds_gone;
        bool opens;
    };
    // Bets close with 7 s left: at 53 of 60 s for G-15 and at 33 of 40 s for G-16. Times outside
    // the round, such as -1 or 1e14, open nothing.
    for (const Case& c : {Case{"G-15", 52, true},
                          {"G-15", 53, false},
                          {"G-15", 60, false},
                          {"G-15", -1, false},
                          {"G-15", 1e14, false},
                          {"G-16", 32.5, true},
                          {"G-16", 33, false}}) {
        SCOPED_TRACE(c.seconds_gone);
        LiveRig rig(c.game);
        rig.accept();
        // Drops the greeting, so that the count at the end covers bet records alone.
        rig.sent();
        rig.join(c.seconds_gone);
        EXPECT_FALSE(rig.betting_open());
        rig.reply("port_init", balance_of(1000));
        EXPECT_EQ(rig.betting_open(), c.opens);
        // Six seconds carry the open rounds past their close, where one record goes out even with
        // no chip placed. A round that never opened must send none.
        rig.wait(6s);
        EXPECT_EQ(rig.sent().size(), c.opens ? 1u : 0u);
    }
}

TEST(LiveRound, AResultBeforeTheCloseIsForgottenAndTheRoundRefunded)
{
    LiveRig rig;
    lose_a_round(rig);
    rig.reply("port_init", balance_of(990));
    rig.say("start_timer");
    // The coin chosen in lose_a_round is still in use, so this chip is worth 10 and the credit
    // falls to 980.
    rig.click("pt5");
    rig.roll(5);
    rig.wait_for_request("port_init");
    EXPECT_TRUE(rig.visible("refund"));
    EXPECT_EQ(stake_on(rig, "pt5"), "");
    // The board is swept at once, but the credit waits for the server, whose 990 then returns the
    // 10.
    EXPECT_EQ(rig.credit(), 980);

    rig.say("start_timer");
    rig.reply("port_init", balance_of(990));
    EXPECT_FALSE(rig.visible("refund"));
    rig.click(rebet);
    // The refunded round is not remembered: the rebet brings back red from the round before, not
    // pt5.
    EXPECT_EQ(stake_on(rig, "red"), "10");
}

TEST(LiveRound, MangledMessagesAreDropped)
{
    LiveRig rig;
    rig.open_betting();
    // Bets are closed from here on with 7 s to go, so one accepted result among the following
    // would lead to a spin and no refund.
    rig.record();
    const QJsonObject good{{"numb", 5}, {"total_bet", 0}, {"win_amount", 0}};
    for (const QJsonValue& numb :
         std::vector<QJsonValue>{37, -1, 1.5, 1e300, "5", true, QJsonValue::Undefined})
        rig.say("roll_no", with(good, {{"numb", numb}}));
    // Were this join accepted, the countdown would start afresh and the refund would not come
    // within the 7 s below.
    rig.join(0, 37);
    rig.say("initial_start", {{"roll_no", 5}});
    rig.push(with(good, {{"message", "roll_no"}}));
    // The length is given because the text ends in a null byte, which a plain string would lose.
    rig.push_raw(QByteArray("{]\0", 3));
    rig.say("history", {{"history", QJsonArray{1e14, -3, 2.5, "x"}}});
    rig.wait(7s);
    EXPECT_TRUE(rig.visible("refund"));
}

TEST(LiveRound, AResultCountsWithoutTheFiguresForTheSummary)
{
    LiveRig rig;
    rig.open_betting();
    rig.click("coin12");
    rig.click("nb5");
    rig.record();
    // The figures are text or absent here. The win of 350 comes from the 10 on nb5 and the
    // client's own win table, not from this message.
    rig.say("roll_no", {{"numb", 5}, {"total_bet", "10.00"}});
    rig.wait_for_request("port_init");
    EXPECT_EQ(rig.text("Total_won_txt"), "You Won 350.00");
    EXPECT_EQ(rig.node("disp_coin").position(), rig.node("nb5").position());
}

TEST(LiveRound, EachFailureEndsAsItShould)
{
    using Step = std::function<void(LiveRig&)>;
    const auto answer = [](const char* endpoint, const QJsonObject& body) -> Step {
        // Copies the endpoint and the body, as the step runs after this function has returned and
        // the body may be a temporary.
        return [=](LiveRig& rig) { rig.reply(endpoint, body); };
    };
    const std::vector<std::pair<Step, QString>> cases{
        {[](LiveRig& rig) { rig.drop(); }, "roulette_networkerror"},
        {[](LiveRig& rig) { rig.fail_socket(); }, "roulette_networkerror"},
        {answer("port_init", expired()), "login"},
        {answer("port_init", refused("closed")), "gameunavailable"},
        {answer("port_init", with(balance_of(5), {{"success", "true"}})), "gameunavailable"},
        {answer("port_init", granted({{"balance", "much"}, {"play_count", 1}})), "login"},
        {[](LiveRig& rig) { rig.reply_raw("port_init", "<html>"); }, "login"},
        {[](LiveRig& rig) { rig.fail("port_init"); }, "roulette_networkerror"},
        {answer("player_details", expired()), "login"},
        {answer("player_details", refused("closed")), "gameunavailable"},
        {[](LiveRig& rig) { rig.reply_raw("player_details", "<html>"); }, "playing"},
        {[](LiveRig& rig) { rig.fail("player_details"); }, "playing"}};
    for (int row = 0; const auto& [step, expected] : cases) {
        SCOPED_TRACE(row++);
        LiveRig rig;
        rig.accept();
        rig.join(0);
        // Asks for player_details while port_init is still unanswered, so each step finds the
        // request that it answers or fails.
        rig.click(refresh);
        step(rig);
        EXPECT_EQ(fate(rig), expected);
        // An unreadable or failed refresh is let pass, since the table can go on without it. The
        // same fault in port_init ends the game and closes the socket.
        EXPECT_EQ(rig.socket_alive(), expected == "playing");
        if (expected == "login" || expected == "playing")
            continue;
        // A late balance must not wake a table that has ended: two minutes later there is still no
        // sound, and a click on the notice leads to the lobby.
        if (rig.pending("port_init"))
            rig.reply("port_init", balance_of(1000));
        rig.wait(2min);
        EXPECT_THAT(rig.sounds(), IsEmpty());
        rig.click(expected);
        EXPECT_EQ(fate(rig), "lobby");
    }
}

TEST(LiveRound, LeavingAbandonsAConnectionThatIsStillOpening)
{
    LiveRig rig;
    // The socket has not been accepted yet, so leaving has to give up the attempt itself.
    rig.click("home_btn");
    EXPECT_EQ(fate(rig), "lobby");
    EXPECT_FALSE(rig.socket_alive());
}

TEST(LiveBalance, ARefreshKeepsTheStakesTakenOff)
{
    LiveRig rig;
    rig.open_betting();
    rig.click("pt1");
    rig.click(refresh);
    EXPECT_EQ(rig.request("player_details").raw.body, "game_code=G-15");
    // The server does not know of chips before the close of bets, so its 500 still includes the 2
    // on pt1 and the client takes them off.
    rig.reply("player_details", balance_of(500));
    EXPECT_EQ(rig.text("player_credit_txt"), "498");
}

TEST(LiveBalance, ALateRefreshCannotChangeStakesThatWereSent)
{
    LiveRig rig;
    lose_a_round(rig);
    rig.reply("port_init", balance_of(990));
    rig.say("start_timer");
    rig.click("black");
    // The request goes out before the close and its answer comes after. By then the 980 already
    // lacks the 10 on black, and taking them off again would show 970.
    rig.click(refresh);
    rig.record();
    rig.reply("player_details", balance_of(980));
    EXPECT_FALSE(rig.visible(rebet));
    EXPECT_EQ(rig.credit(), 980);
}

TEST(LiveBalance, ARebetBeforeTheBalanceReplyMakesNoPoints)
{
    LiveRig rig;
    lose_a_round(rig);
    // The round opens while port_init is unanswered, so two balances of 990 arrive around the
    // rebet. Credit and stakes together must stay 990: clearing the board may not bring it to
    // 1000.
    rig.say("start_timer");
    rig.click(refresh);
    rig.reply("player_details", balance_of(990));
    rig.click(rebet);
    rig.reply("port_init", balance_of(990));
    EXPECT_EQ(stake_on(rig, "red"), "10");
    rig.click("rltGrn_60_clearAllBet_btn");
    EXPECT_EQ(rig.credit(), 990);
}

TEST(LiveRound, AnEarlyNewRoundDoesNotSendTheStakesAgain)
{
    LiveRig rig;
    rig.open_betting();
    rig.click("pt5");
    rig.record();
    rig.roll(5);
    rig.sounds();
    // The new round is announced twice while the old one is still being played out. Its wheel
    // sounds must come once, and the 70 is 35 times the chip of 2.
    rig.say("start_timer");
    rig.wait(1s);
    rig.say("start_timer");
    rig.wait_for_request("port_init");
    EXPECT_THAT(rig.sounds(), ElementsAre("roul_wheel_start", "roul_ending", "am_snd_5"));
    EXPECT_EQ(rig.text("Total_won_txt"), "You Won 70.00");
    rig.reply("port_init", balance_of(1068));
    EXPECT_TRUE(rig.betting_open());
    // The table is open as soon as the balance is there, with an empty board: the sent chip of 2
    // must not appear in the next record.
    EXPECT_EQ(rig.record()["total_bet"], 0);
}

TEST(LiveRound, TheSpinShowsItsOwnResultAndPaysNoChipOfTheNextRound)
{
    LiveRig rig;
    rig.accept();
    rig.reply("port_init", balance_of(1000));
    // Joins 2 s before the end with result 5 known, so the wheel turns for 5 while 6 and the next
    // start arrive during the spin.
    rig.join(58, 5);
    rig.sent();
    rig.wait(3s);
    rig.roll(6);
    rig.say("start_timer");
    rig.click("pt5");
    rig.wait_for_request("port_init");
    EXPECT_EQ(rig.text("winval_timer_txt"), "5");
    // The chip on pt5 belongs to the next round, so it wins nothing although 5 is shown.
    EXPECT_EQ(rig.text("Total_won_txt"), "You Won 0.00");
    // The result empties the board, the chip placed during the spin too; the server never took it.
    EXPECT_EQ(stake_on(rig, "pt5"), "");
    rig.reply("port_init", balance_of(1000));
    EXPECT_EQ(rig.credit(), 1000);
    EXPECT_TRUE(rig.betting_open());
    rig.click("pt7");
    const QJsonObject record = rig.record();
    EXPECT_EQ(record["total_bet"], 2);
    EXPECT_EQ(record["current_balance"], 998);
    // The points start at index 2 in bet_values, so pt5 is at 7 and pt7 at 9. The swept chip must
    // be gone from the record.
    EXPECT_EQ(record["bet_values"].toArray()[5 + 2], 0);
    EXPECT_EQ(record["bet_values"].toArray()[7 + 2], 2);
}

TEST(LiveRound, TheRoundsOwnResultOutweighsOneThatACopyOfTheJoinBrought)
{
    LiveRig rig;
    rig.open_betting();
    rig.click("pt5");
    // A copy of a join of an earlier round, with its result, leaves too little time for a close of bets.
    rig.join(55, 9);
    rig.say("roll_no", {{"numb", 5}, {"total_bet", 0}, {"win_amount", 0}});
    // The 5 replaces the 9 from the join and is listed once although it comes twice. Nothing was
    // sent, since the join left 5 s and bets close at 7.
    rig.roll(5);
    rig.wait_for_request("port_init", 10s);
    EXPECT_EQ(rig.text("winval_timer_txt"), "5");
    EXPECT_EQ(rig.text("R_12") + "|" + rig.text("B_12"), "5|");
    EXPECT_TRUE(rig.sent().empty());
}

TEST(LiveRound, AResultThatComesAfterTheRefundIsListedOnceAndSpinsNothing)
{
    LiveRig rig;
    rig.open_betting();
    rig.click("pt5");
    rig.record();
    // No result came by the end of the countdown, so the round is refunded and the balance asked
    // for.
    rig.wait_for_request("port_init", 10s);
    ASSERT_TRUE(rig.visible("refund"));
    rig.sounds();
    const QJsonObject late = {{"numb", 5}, {"total_bet", 2}, {"win_amount", 70}};
    // The late result still enters the summary, once for both copies, with the server's figures: 2
    // bet and 70 won. The win itself arrives with the balance of 1068.
    rig.say("roll_no", late);
    rig.say("roll_no", late);
    ASSERT_EQ(rig.client().record().game_summary.size(), 1u);
    EXPECT_EQ(rig.client().record().game_summary[0].bet, 2);
    EXPECT_EQ(rig.client().record().game_summary[0].won, 70);
    rig.reply("port_init", balance_of(1068));
    EXPECT_TRUE(rig.visible("refund"));
    EXPECT_EQ(rig.credit(), 1068);

    // Nor is it held for the next round, which a copy of the join cuts short of its close of bets.
    rig.say("start_timer");
    rig.join(55);
    rig.wait_for_request("port_init", 10s);
    EXPECT_TRUE(rig.visible("refund"));
    EXPECT_FALSE(rig.sounds().contains("roul_wheel_start"));
}

TEST(LiveBalance, ABalanceThatComesLastOpensNoBettingAgain)
{
    LiveRig rig;
    rig.accept();
    // With 5 s left there is no betting, and the countdown ends with the first balance request
    // still open. That leaves two requests under way.
    rig.join(55);
    rig.wait_for_request("port_init");
    rig.say("start_timer");
    rig.reply("port_init", balance_of(1000));
    rig.click("pt5");
    rig.sounds();

    const QByteArray first_balance = net::json_text(balance_of(1000)).toUtf8();
    // Answers the older request last, after the chip was placed. It may not open the table a
    // second time, which the silence shows, nor wipe the chip or reset the credit to 1000.
    rig.finish(rig.requests("port_init").front().id, platform::HttpResponse{200, first_balance});
    EXPECT_TRUE(rig.sounds().isEmpty());
    EXPECT_EQ(stake_on(rig, "pt5"), "2");
    EXPECT_EQ(rig.credit(), 998);
}

TEST(LiveRound, ALateCopyOfTheJoinNeitherSendsNorRefundsNorSpinsAgain)
{
    // A copy may come between the close of bets and the spin, during the spin or once the result is
    // shown. With 10 s left the close of bets would fall within the spin, with 5 s left the countdown
    // would end after it; a copy may carry the result.
    enum class Comes { before_the_spin, during_the_spin, after_the_spin };
    const struct {
        double seconds_gone;
        int result;
        Comes comes;
    } cases[] = {{0, -1, Comes::before_the_spin},  {50, -1, Comes::before_the_spin},
                 {50, -1, Comes::during_the_spin}, {55, -1, Comes::during_the_spin},
                 {55, 5, Comes::during_the_spin},  {30, -1, Comes::after_the_spin}};
    for (const auto& [seconds_gone, result, comes] : cases) {
        SCOPED_TRACE(testing::Message() << seconds_gone << " " << result << " " << static_cast<int>(comes));
        LiveRig rig;
        rig.open_betting();
        rig.click("pt5");
        rig.record();
        rig.roll(5);
        if (comes != Comes::before_the_spin) {
            // Runs out the 7 s that follow the close of bets, so the wheel is turning. Its start
            // sound is then dropped, which is why the later cases count 0 below.
            rig.wait(7s);
            rig.sounds();
        }
        if (comes == Comes::after_the_spin)
            rig.wait_for_request("port_init");
        rig.join(seconds_gone, result);
        if (comes != Comes::after_the_spin)
            rig.wait_for_request("port_init");
        rig.reply("port_init", balance_of(1068));
        EXPECT_FALSE(rig.betting_open());
        // With 30 s gone a restarted countdown would reach a close after 23 s, so a second record
        // would show within this wait.
        rig.wait(40s);

        EXPECT_TRUE(rig.sent().empty());
        EXPECT_FALSE(rig.visible("refund"));
        EXPECT_FALSE(rig.pending("port_init"));
        EXPECT_EQ(rig.sounds().count("roul_wheel_start"), comes == Comes::before_the_spin ? 1 : 0);
        EXPECT_EQ(rig.text("Total_won_txt"), "You Won 70.00");
        // Place 11 must be blank: a result listed twice would stand in both.
        EXPECT_EQ(rig.text("R_12") + "|" + rig.text("R_11"), "5|");
        EXPECT_EQ(rig.credit(), 1068);
        rig.say("start_timer");
        EXPECT_TRUE(rig.betting_open());
    }
}

TEST(LiveRound, TheLastResultBeforeTheCountdownsEndIsSpunAndListedOnce)
{
    for (const char* code : {"G-15", "G-16"}) {
        SCOPED_TRACE(code);
        LiveRig rig(code);
        rig.open_betting();
        rig.click("pt0");
        rig.record();
        // A copy of an earlier round's result, then the round's own.
        rig.say("roll_no", {{"numb", 3}, {"total_bet", 4}, {"win_amount", 0}});
        rig.say("roll_no", {{"numb", 0}, {"total_bet", 2}, {"win_amount", 70}});
        rig.say("roll_no", {{"numb", 0}, {"total_bet", 2}, {"win_amount", 70}});
        rig.wait_for_request("port_init", 20s);
        EXPECT_EQ(rig.text("winval_timer_txt"), "0");
        EXPECT_EQ(rig.text("Total_won_txt"), "You Won 70.00");
        EXPECT_EQ(rig.text("G_12"), "0");
        const session::GameSummary& summary = rig.client().record().game_summary;
        ASSERT_EQ(summary.size(), 1u);
        EXPECT_EQ(summary[0].bet, 2);
        EXPECT_EQ(summary[0].won, 70);
        // After the spin the same message must still be known as a copy and not add a second
        // entry.
        rig.say("roll_no", {{"numb", 0}, {"total_bet", 2}, {"win_amount", 70}});
        EXPECT_EQ(rig.client().record().game_summary.size(), 1u);
    }
}

TEST(LiveRound, TotalBetReadsWhatTheResultLeftOnTheBoard)
{
    // The lengths differ, so both joins are put 5 s before the end, after the close of bets.
    for (const auto& [code, length] : {std::pair{"G-15", 60}, std::pair{"G-16", 40}}) {
        SCOPED_TRACE(code);
        LiveRig rig(code);
        rig.accept();
        rig.reply("port_init", balance_of(1000));
        rig.join(length - 5);
        rig.roll(6);
        rig.wait(5s);
        // The next round opens while the wheel still turns, and the player bets in it.
        rig.say("start_timer");
        ASSERT_TRUE(rig.betting_open());
        rig.click("coin12");
        rig.click("pt5");
        rig.click("pt7");
        ASSERT_EQ(rig.text("totalBets_text"), "20");
        rig.wait_for_request("port_init");
        EXPECT_EQ(stake_on(rig, "pt5"), "");
        EXPECT_EQ(rig.text("totalBets_text").toDouble(), 0);
        rig.reply("port_init", balance_of(1000));
        EXPECT_EQ(rig.credit(), 1000);
        EXPECT_EQ(rig.text("totalBets_text").toDouble(), 0);
        rig.click("pt5");
        // The total starts from nothing: with the coin of 10 still chosen it shows 10, not 30.
        EXPECT_EQ(rig.text("totalBets_text"), "10");
    }
}

TEST(LiveRound, TotalBetReadsTheEmptyBoardOnceChipsThatNeverWentOutAreSwept)
{
    // A copy of the join restarts an open round's countdown too late for its close of bets.
    for (const bool with_result : {true, false}) {
        SCOPED_TRACE(with_result);
        LiveRig rig;
        rig.open_betting();
        rig.click("pt5");
        ASSERT_EQ(rig.text("totalBets_text"), "2");
        // Five seconds left lie past the close at 7, so the chip on pt5 can no longer be sent.
        // Both ways out, the spin and the refund, must sweep it, bring the total to 0 and take
        // over the server's full 1000.
        rig.join(55);
        if (with_result)
            rig.roll(5);
        rig.wait_for_request("port_init", 20s);
        EXPECT_TRUE(rig.sent().empty());
        EXPECT_EQ(stake_on(rig, "pt5"), "");
        EXPECT_EQ(rig.text("totalBets_text").toDouble(), 0);
        rig.reply("port_init", balance_of(1000));
        EXPECT_EQ(rig.credit(), 1000);
    }
}

} // namespace
} // namespace quelmarin::games::live_roulette
