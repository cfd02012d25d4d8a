/*
 * Plays rounds of a ten-horse race through the game's controls, mostly with the test as the server
 * behind a Table. The port_init reply gives the balance; the socket carries the start of a round,
 * the bets at the cut-off of five seconds, and the result with the positions along the track. The
 * race then follows the frames of sideView, which the tests wait on: a result has to be there at
 * frame 79, and the winner is at the line by frame 144. After the winner's panel the client asks
 * for port_init again, and the next start message opens betting. The last test lets the rig's own
 * service run the rounds.
 */
#include "games/wheel_card_race/horse_race/rules.h"
#include "support/rig.h"

#include <gtest/gtest.h>

namespace quelmarin::games::wheel_card_race::horse_race {
namespace {

using namespace support;

constexpr int lobby = 3;
constexpr int login = 2;

// Oldest first: the -1 is an empty place, and the remaining entries are horses counted from 0.
const QJsonObject start_game =
    json(R"({"message": "Start_game", "history": [-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9]})");

// A time of zero or less also marks the race as under way.
QJsonObject initial_start(int time)
{
    return with(start_game, {{"message", "Initial_start"}, {"time", time}, {"game_progress", time <= 0}});
}

/// The last horse leads until the winner is sent to the line.
QJsonObject angle_no(int win_no, double win_amount = 0)
{
    QJsonObject message =
        with(start_game, {{"message", "angle_no"}, {"win_no", win_no}, {"win_amount", win_amount}});
    // Each horse runs 10 ahead of the one before it at all five marks: horse 0 passes 234 and 334,
    // horse 9 passes 324 and 424. The order is therefore 9, 8, 7 down to 0, whoever wins.
    for (int horse = 0; horse < horse_count; ++horse) {
        const int lead = 10 * horse;
        message["pos" + QString::number(horse)] =
            QJsonArray{234 + lead, 334 + lead, 380 + lead, 420 + lead, 460 + lead};
    }
    return message;
}

struct Table : Rig {
    Table()
    {
        // The balance reply later raises the play count from 7 to 8, and 8 is the id the bets must
        // carry.
        enter_game("G-17", {{"balance", 1000}, {"play_count", 7}});
        accept();
    }

    void balance(double points) { reply("port_init", granted({{"balance", points}, {"play_count", 8}})); }
    void join(int time, double points = 1000)
    {
        balance(points);
        push(initial_start(time));
        // Reading what was sent empties the list, so the greeting is out of the way and a test's
        // next look finds just the bets.
        sent();
        sounds();
    }
    // The chip stays chosen after the call, so later plain clicks on a box use it too.
    void stake(const char* box, int chip, int times = 1)
    {
        click("hrse_coin" + QString::number(chip));
        click(box, times);
    }
    void wait_for(const QString& time)
    {
        wait_until([&] { return text("hrse_time_txt") == time; });
    }
    void wait_for_frame(int number)
    {
        wait_until([&] { return frame("sideView") == number; });
    }
    /// From any time before the cut-off to the restart.
    void play_out(const QJsonObject& result)
    {
        // Three seconds is past the cut-off, so the bets have gone out before the result arrives.
        wait_for("03");
        push(result);
        wait_for_request("port_init");
    }
    QString message() { return visible("status_bar_mc") ? text("status_bar_mc.txt") : QString(); }
};

// Equal positions do not keep their order. For {1, 1, 2} the third horse changes places with the
// first, which gives 2, 1, 0, where a stable sort would give 2, 0, 1. The horses left at zero
// follow in their own order.
TEST(HorseRace, RanksLevelHorsesAsAnExchangeSortDoes)
{
    EXPECT_EQ(ranking({}), (std::array{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(ranking({1, 1, 2}), (std::array{2, 1, 0, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(HorseRace, PlaysAWinningRound)
{
    Table rig;
    EXPECT_EQ(rig.request("port_init").raw.body, "game_code=G-17");
    EXPECT_EQ(rig.sent().at(0)["action"], "Initial_start");
    rig.join(23);
    // The lists show the newest race first. Row 0 is the last history entry, horse 9; row 9 is
    // horse 0, shown as number 1; row 10 is the -1 and stays blank.
    EXPECT_EQ(rig.text("hrse_his_pannel.row0.nameId"), "TIGER");
    EXPECT_EQ(rig.text("results.row9.no"), "1");
    EXPECT_EQ(rig.text("results.row10.no"), "");
    rig.stake("bet2", 10, 2);
    rig.wait_for("21");
    EXPECT_EQ(rig.message(), "Last Chance");
    rig.frames(34);
    EXPECT_EQ(rig.message(), "");

    // Opened on purpose before the cut-off, which has to close the window again.
    rig.click("hrse_info_btn");
    rig.wait_for("05");
    const QJsonObject bets = json(R"({"action": "Bet_values", "unique_id": 8, "current_balance": 980,
        "total_bet": 20, "bet_values": [0, 0, 20, 0, 0, 0, 0, 0, 0, 0]})");
    // Comparing the whole list proves that one message was sent since the join, and nothing else.
    EXPECT_EQ(rig.sent(), std::vector{with(bets, {{"game_key", Rig::session_key}})});
    EXPECT_FALSE(rig.visible("hrse_infowindow"));
    // Betting is closed, so the credit stays at 1000 - 20 = 980.
    rig.click("bet2");
    EXPECT_EQ(rig.text("hrse_balance_txt1"), "980.00");

    rig.wait_for_frame(79);
    rig.push(angle_no(2, 182.5));
    EXPECT_EQ(rig.frame("horse0.pointer"), 3);
    rig.wait_for_frame(107);
    rig.wait(1s);
    // One second into the run horse 0 is an eighth of the way from 134 to its first mark at 234,
    // at 146.5. Four seconds later it is a quarter of the way from 234 to 334, at 259.
    EXPECT_NEAR(rig.node("horse0").x(), 134 + 100 / 8.0, 0.01);
    rig.wait(4s);
    EXPECT_NEAR(rig.node("horse0").x(), 234 + 100 / 4.0, 0.01);
    EXPECT_TRUE(rig.playing("horse2.horseColor2"));
    EXPECT_EQ(rig.text("scoreBoard.r1.nameId"), "TIGER");
    // With horse 9 in the first row, horse 2 is in the eighth. Frame 2 marks it as the horse with
    // a stake.
    EXPECT_EQ(rig.frame("scoreBoard.r8"), 2);
    EXPECT_EQ(rig.frame("horse2.pointer"), 2);
    rig.push(start_game);
    EXPECT_TRUE(rig.visible("hrse_race_track")) << "a round that starts before the restart is sat out";

    rig.wait(13s);
    EXPECT_EQ(rig.node("horse2").x(), 650);
    rig.wait_for_frame(144);
    EXPECT_EQ(rig.children("photo_mc"), 1U);
    rig.wait(1500ms);
    EXPECT_EQ(rig.text("SnapBg.winamount_txt"), "182.5");
    EXPECT_EQ(rig.text("hrse_totalWon_txt"), "182.50");
    // wait_until returns the time it waited, so this pins the delay before the new balance is
    // requested.
    EXPECT_EQ(rig.wait_until([&] { return rig.pending("port_init"); }), 3s);
    // Skips the three sounds that came before the last-chance call.
    EXPECT_EQ(rig.sounds().mid(3),
              QStringList({"sfx_last_chance", "sfx_nomoregames", "HorseRaceOpenSFX", "HorseRaceGatesOpenSFX",
                           "HorseGalloponSFX", "HorseRaceCameraSFX", "HorseRaceWonSFX"}));
    // 980 + 182.5. The winner's panel outlasts the balance and goes with the next round.
    rig.balance(1162.5);
    EXPECT_TRUE(rig.visible("SnapBg"));

    rig.push(start_game);
    EXPECT_EQ(rig.text("hrse_totalWon_txt"), "0.00");
    EXPECT_EQ(rig.frame("bet2"), 1);
    // Repeats the 20 of the last round on the same box: 1162.5 - 20 = 1142.5.
    rig.click("hrse_previous_btn");
    EXPECT_EQ(rig.text("bet2.bet_txt"), "20");
    EXPECT_EQ(rig.credit(), 1142.5);
    rig.click("hrse_info_btn");
    EXPECT_EQ(rig.text("historyvalues.wnNo_txt"), "182.5");
}

// Covers winners from the back of the field as well: horse 0 is last at all the marks and still
// has to finish at 650 and head the board.
TEST(HorseRace, ShowsEveryWinnerAtTheLine)
{
    Table rig;
    for (int horse = 0; horse < horse_count; ++horse) {
        SCOPED_TRACE(horse);
        // Only the first round is joined: a join is the answer to the one greeting.
        rig.push(horse == 0 ? initial_start(1) : start_game);
        rig.push(angle_no(horse));
        rig.wait_for_frame(144);
        const QString number = QString::number(horse + 1);
        EXPECT_EQ(rig.node("horse" + QString::number(horse)).x(), 650);
        EXPECT_EQ(rig.node("finishLine").x(), 0);
        EXPECT_EQ(rig.text("winner_txt"), number);
        EXPECT_EQ(rig.text("r1.no"), number);
        rig.wait_for_request("port_init");
        EXPECT_EQ(rig.text("winner_name"), nameArray[horse]);
        EXPECT_EQ(rig.frame("slides"), horse + 1);
        EXPECT_FALSE(rig.visible("hrse_winBox"));
        // The one message is the greeting, which is still listed because this test does not use
        // join().
        if (horse == 0) {
            EXPECT_EQ(rig.sent().size(), 1U) << "a countdown from below the cut-off sends no bets";
        }
    }
}

TEST(HorseRace, KeepsStakesWithinTheLimitAndTheCredit)
{
    Table rig;
    rig.join(60, 20200);
    // The eleventh chip would exceed the 10000 allowed on one box, so it is refused and the credit
    // is 10200.
    rig.stake("bet0", 1000, 11);
    EXPECT_EQ(rig.message(), "Maximum bet amount reached");
    rig.stake("bet9", 100);
    // Doubling needs credit for the whole total, here 10100 of exactly 10100. bet0 is at its limit
    // and stays, so only 100 is spent and 10000 is left. The second time the total is 10200, more
    // than that credit, and nothing changes.
    rig.click("hrse_double_btn");
    EXPECT_EQ(rig.text("bet0.bet_txt"), "10000");
    EXPECT_EQ(rig.text("bet9.bet_txt"), "200");
    rig.click("hrse_double_btn");
    EXPECT_EQ(rig.message(), "Not enough balance") << "the stake that cannot double counts too";
    EXPECT_EQ(rig.text("hrse_totalPlay_txt"), "10200.00");

    // Uses up the remaining 10000 and fills bet1 to its limit at the same moment. The message for
    // one more chip then names the balance, not the limit.
    rig.stake("bet1", 1000, 10);
    rig.wait(2s);
    rig.click("bet1");
    EXPECT_EQ(rig.message(), "Not enough balance");
    // A right press takes the whole stake off the box, not one chip.
    rig.right_press("bet0");
    EXPECT_EQ(rig.text("player_credit_txt"), "10000.00");
    rig.click("hrse_clear_btn");
    EXPECT_EQ(rig.message(), "Place Your Bets");
    EXPECT_EQ(rig.credit(), 20200);

    // With nothing staked the three controls do nothing, and must not make a sound either.
    rig.sounds();
    rig.click("hrse_clear_btn");
    rig.click("hrse_double_btn");
    rig.right_press("bet0");
    EXPECT_TRUE(rig.sounds().empty());
}

// A join at time 0 shows the progress picture until the next start message; the result pushed
// meanwhile must not bring up the track. The chip chosen at the start is 5, hence 995.
TEST(HorseRace, OnlyWatchesARaceThatIsUnderWay)
{
    Table rig;
    rig.join(0);
    EXPECT_TRUE(rig.playing("hrse_gameinProgress.horseRide.man"));
    EXPECT_TRUE(rig.point("horseRide.horse") && rig.point("horseRide.man"));
    rig.push(angle_no(1));
    rig.wait(1min);
    EXPECT_FALSE(rig.visible("hrse_race_track"));
    rig.push(start_game);
    rig.click("bet4");
    EXPECT_EQ(rig.credit(), 995);
    EXPECT_FALSE(rig.playing("horseRide.horse"));
}

// The result arrives twice while bets are still open. It has to wait for the race, count for a
// stake placed after it and enter the history once: 5 x 9 = 45, and 995 + 45 = 1040.
TEST(HorseRace, KeepsAResultThatComesBeforeTheCutOff)
{
    Table rig;
    rig.join(10);
    rig.push(angle_no(3, 45));
    rig.push(angle_no(3, 45));
    rig.click("bet3");
    rig.wait_for_request("port_init");
    EXPECT_EQ(rig.text("hrse_totalWon_txt"), "45.00");
    rig.balance(1040);
    rig.push(start_game);
    rig.click("hrse_info_btn");
    EXPECT_EQ(rig.children("historyvalues"), 1U);
    EXPECT_EQ(rig.text("ttbtTxt"), "5");
}

// The request for the new balance is left unanswered, so the second round counts down without
// betting ever opening. The 5 on bet3 must not be sent again with its bets.
TEST(HorseRace, DoesNotResendStakesInARoundThatNeverOpened)
{
    Table rig;
    rig.join(10);
    rig.click("bet3");
    rig.play_out(angle_no(0));
    rig.sent();
    rig.push(start_game);
    rig.wait_for("05");
    const QJsonObject bets = rig.sent().at(0);
    EXPECT_EQ(rig.text("state_txt"), "No bet in this race");
    EXPECT_EQ(bets["total_bet"], 0);
    EXPECT_EQ(bets["bet_values"].toArray().at(3), 0);
    rig.push(angle_no(0));
    rig.wait_for_frame(107);
    EXPECT_EQ(rig.frame("horse3.pointer"), 1);
}

// The first race was joined too late to bet on, and the start message breaks into it at an earlier
// and a later stage. Nothing left of it may disturb the bet on horse 6 or its win of 45.
TEST(HorseRace, ARaceThatIsCutShortDoesNotSpoilTheNextRound)
{
    for (const auto watched : {10s, 26s}) {
        SCOPED_TRACE(watched.count());
        Table rig;
        rig.join(1);
        rig.push(angle_no(1));
        rig.wait(watched);
        rig.push(start_game);
        rig.click("bet6");
        rig.play_out(angle_no(6, 45));
        EXPECT_EQ(rig.text("hrse_totalWon_txt"), "45.00");
    }
}

TEST(HorseRace, ALateCopyOfTheJoinLetsTheRaceFinishAndTheNextRoundBegin)
{
    // The server answers the greeting once, so a join that comes during the race is about a round
    // that has already been run.
    for (const int time : {0, 8}) {
        SCOPED_TRACE(time);
        Table rig;
        rig.join(23);
        rig.stake("bet3", 5);
        rig.wait_for("03");
        rig.push(angle_no(3, 45));
        rig.wait_for_frame(107);
        rig.push(initial_start(time));
        rig.wait_for_request("port_init");
        EXPECT_EQ(rig.text("hrse_totalWon_txt"), "45.00");
        EXPECT_EQ(rig.text("SnapBg.winner_name"), "ZOLVAN");
        rig.balance(1040);
        rig.wait(20s);
        EXPECT_FALSE(rig.visible("hrse_network_error"));
        EXPECT_EQ(rig.sent().size(), 1u) << "the bets of the race, and no more";
        rig.push(start_game);
        EXPECT_EQ(rig.message(), "Place Your Bets");
    }
}

TEST(HorseRace, EveryFailureEndsTheGame)
{
    const struct {
        const char* name;
        std::function<void(Table&)> cause;
        const char* overlay; ///< Null for the login screen.
    } cases[] = {
        {"expired", [](Table& rig) { rig.reply("port_init", expired()); }, nullptr},
        {"no JSON", [](Table& rig) { rig.reply_raw("port_init", "<html>"); }, nullptr},
        {"refused", [](Table& rig) { rig.reply("port_init", refused("closed")); }, "hrse_game_unavailable"},
        {"no reply", [](Table& rig) { rig.fail("port_init"); }, "hrse_network_error"},
        {"socket error", [](Table& rig) { rig.fail_socket(); }, "hrse_network_error"},
        {"no usable result",
         [](Table& rig) {
             // Winner 10 is outside 0 to 9, and the second message lacks the last position of a
             // horse. Both are ignored, so the race comes to frame 79 with no result and stops on
             // the next frame.
             rig.push(angle_no(10));
             rig.push(with(angle_no(1), {{"pos4", QJsonValue::Undefined}}));
             rig.wait_for_frame(79);
             rig.frames(1);
         },
         "hrse_network_error"},
        {"dropped at the winner's panel",
         [](Table& rig) {
             // The winner's panel is the last stage before the new balance is asked for. The count
             // of port_init requests below shows that a lost connection stops that too.
             rig.push(angle_no(1));
             rig.wait_until([&] { return rig.visible("SnapBg"); });
             rig.drop();
         },
         "hrse_network_error"},
    };
    for (const auto& [name, cause, overlay] : cases) {
        SCOPED_TRACE(name);
        Table rig;
        rig.push(initial_start(8));
        cause(rig);
        EXPECT_FALSE(rig.socket_alive());
        if (!overlay) {
            EXPECT_EQ(rig.screen(), login);
            continue;
        }
        rig.sounds();
        // A minute would be enough for the remaining countdown to reach the race, so a timer still
        // running would show the track or make a sound.
        rig.wait(1min);
        EXPECT_FALSE(rig.visible("hrse_race_track"));
        EXPECT_TRUE(rig.sounds().empty());
        EXPECT_EQ(rig.requests("port_init").size(), 1U);
        rig.click(overlay);
        EXPECT_EQ(rig.screen(), lobby);
    }
}

TEST(HorseRace, CanBeLeftWhileBettingAndDuringTheRace)
{
    for (const char* way_out : {"hrse_close_btn", "hrse_close_btn1", "hrse_close_btn2"}) {
        SCOPED_TRACE(way_out);
        Table rig;
        rig.join(8);
        EXPECT_TRUE(rig.point(way_out));
        // By this frame the view has left the betting stage, so the same button is tried in both.
        rig.wait_for_frame(50);
        rig.press(way_out);
        EXPECT_EQ(rig.screen(), lobby);
    }
}

TEST(HorseRace, KeepsTheBalanceOfTheStandIn)
{
    Rig rig({.stand_in = true});
    // Enters in the middle of a second and of the service's round, so the two clocks do not start
    // together.
    rig.wait(12345ms);
    rig.enter_game("G-17");
    constexpr int rounds = 4;
    for (int round = 0; round < rounds; ++round) {
        for (int horse = 0; horse < horse_count; ++horse)
            rig.click("bet" + QString::number(horse));
        rig.wait_until([&] { return rig.frame("sideView") == 107; });
        rig.wait(4s);
        // Four seconds after frame 107 the leader must not yet be the winner, or the board would
        // give the result away.
        const QString early_leader = rig.text("r1.nameId");
        rig.wait_until([&] { return rig.visible("SnapBg"); });
        EXPECT_NE(rig.text("winner_name"), early_leader);
        EXPECT_EQ(rig.text("winner_name"), rig.text("r1.nameId"));
        rig.wait_until([&] { return rig.visible("hrse_previous_btn"); }, 8s);
        ASSERT_EQ(rig.credit(), rig.service_balance());
    }
    // Ten stakes of 5 cost 50 and the winning one pays 45, so a round loses 5 whoever wins: 10000
    // - 4 x 5 = 9980.
    EXPECT_EQ(rig.credit(), 10000 + rounds * (45 - 50));
}

} // namespace
} // namespace quelmarin::games::wheel_card_race::horse_race
