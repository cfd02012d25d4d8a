#include "app/screen_table.h"
#include "simulation/round_rules.h"
#include "simulation/simulation.h"
#include "simulation/stake_audit.h"
#include "support/printing.h"

#include <gtest/gtest.h>

namespace quelmarin::simulation {
namespace {

TEST(Simulation, ASeedReplaysItsRunExactly)
{
    const auto run = [](std::uint64_t seed) { return simulate({.seed = seed, .length = 20min}); };
    const Report first = run(7);

    EXPECT_EQ(first.findings.join('\n'), "");
    for (const session::GameEntry& game : app::screen_table())
        EXPECT_TRUE(first.figures.contains(game.code)) << game.code.toStdString() << " is not simulated";
    EXPECT_EQ(text_of(run(7)), text_of(first));
    EXPECT_NE(run(8).digest, first.digest);
}

TEST(StakeAudit, PassesOnlyWhatThePlayerPlacedAndOnlyOnce)
{
    StakeAudit audit;
    const auto passes = [&](double total) { return !audit.objection_to({total, total}); };
    audit.follow(100, false);

    audit.follow(90, true);
    EXPECT_TRUE(passes(10));
    EXPECT_FALSE(passes(10)) << "sent twice";

    audit.follow(70, false);
    EXPECT_FALSE(passes(20)) << "placed by the game";

    audit.follow(40, true);
    audit.follow(70, true);
    EXPECT_FALSE(passes(30)) << "taken back";

    audit.follow(65, true);
    audit.limit_to(0);
    EXPECT_FALSE(passes(5)) << "swept off the board";

    audit.allow_repeats(1);
    EXPECT_TRUE(passes(5));
    EXPECT_FALSE(passes(5)) << "beyond the series";
}

TEST(StakeAudit, HoldsEachSpotToWhatWasPlacedThere)
{
    struct Case {
        const char* what;
        std::vector<std::pair<QString, double>> hand; ///< Where the hand was, and the points placed.
        std::vector<double> stake;
        bool passes;
    };
    const Case cases[]{
        {"as placed", {{"red", 10}, {"black", 5}}, {10, 5, 0}, true},
        {"on a spot never staked on", {{"red", 10}}, {0, 10, 0}, false},
        {"more on one spot, as much in all", {{"red", 5}, {"black", 5}}, {10, 0, 0}, false},
        {"last round's stake again, beside this round's", {{"red", 10}}, {10, 0, 10}, false},
        {"placed after a cancel", {{"red", 10}, {"", -10}, {"black", 10}}, {10, 0, 0}, false},
        {"a double covers any spot", {{"red", 10}, {"", 10}}, {20, 0, 0}, true},
        {"a repeat may replace the board", {{"red", 5}, {"", 15}}, {0, 0, 20}, true},
        {"a cancel may take any chip", {{"red", 10}, {"black", 10}, {"", -10}}, {0, 10, 0}, true},
        {"so may a chip taken back", {{"red", 10}, {"black", 10}, {"black", -10}}, {0, 10, 0}, true},
    };
    for (const Case& each : cases) {
        StakeAudit audit({"red", "black", "pt0"});
        double credit = 100;
        audit.follow(credit, false);
        for (const auto& [spot, points] : each.hand)
            audit.follow(credit -= points, true, spot);
        double total = 0;
        for (const double amount : each.stake)
            total += amount;
        EXPECT_EQ(!audit.objection_to({total, total, true, each.stake}), each.passes) << each.what;
    }
}

TEST(CouponRounds, AllowOneCouponUntilTheRoundHasItsResult)
{
    CouponRounds rounds;
    int request = 0;
    const auto send = [&](const char* endpoint, const char* game = "G-19") {
        const QString url = QString("http://standin.test/") + endpoint;
        return rounds.sent(++request, url, QByteArray("game_code=") + game + "&game_type=0");
    };
    const auto answer = [&](const QByteArray& reply) { rounds.answered(request, &reply); };

    EXPECT_FALSE(send("take_buy_coupon"));
    answer(R"({"success":true})");
    EXPECT_FALSE(send("take_prize_take"));
    answer(R"({"success":true,"balance":150})");
    EXPECT_TRUE(send("take_buy_coupon")) << "a prize taken in the round opens no second one";
    answer(R"({"success":false,"message":"This Round Already Has Your Coupon"})");
    EXPECT_FALSE(send("take_buy_coupon", "G-20")) << "another table's round";

    EXPECT_FALSE(send("take_win"));
    answer(R"({"success":"OnHold"})");
    EXPECT_TRUE(send("take_buy_coupon")) << "still no result";
    EXPECT_FALSE(send("take_win"));
    answer(R"({"success":true,"win_number":7,"total_coupon_amount":0})");
    EXPECT_FALSE(send("take_buy_coupon")) << "the next round";

    EXPECT_FALSE(send("take_start"));
    answer(R"({"success":true,"total_play":20})");
    EXPECT_TRUE(send("take_buy_coupon")) << "back at a table whose round holds a coupon";
    EXPECT_FALSE(send("take_start"));
    rounds.answered(request, nullptr);
    EXPECT_FALSE(send("take_buy_coupon")) << "a failed load ends the visit, and with it what it knew";
}

TEST(CouponRounds, APrizeTakenInALaterRoundEndsTheRoundOfTheCouponThatTheLoadFound)
{
    for (const auto& [taken_at, second_is_objected] :
         {std::pair{24000ms, false}, std::pair{9100ms, false}, std::pair{8000ms, true}}) {
        CouponRounds rounds;
        // Entered with 9 s left, a win waiting and a coupon of the running round accepted.
        rounds.heard(R"({"success":true,"game_code":"G-19","game_counter":51,"game_total_counter":60})", 0s);
        rounds.sent(1, "http://standin.test/take_start", "game_code=G-19&action=gameload", 0s);
        const QByteArray load = R"({"success":true,"total_play":10,"win_amount":2})";
        rounds.answered(1, &load, 0s);
        rounds.sent(2, "http://standin.test/take_prize_take", "game_code=G-19", taken_at);
        const QByteArray prize = R"({"success":true,"balance":292})";
        rounds.answered(2, &prize, taken_at);
        EXPECT_EQ(
            bool(rounds.sent(3, "http://standin.test/take_buy_coupon", "game_code=G-19", taken_at + 4s)),
            second_is_objected)
            << taken_at.count();
    }
}

TEST(CouponRounds, TheServiceMayTurnItsRoundUpToASecondBeforeItsCountSays)
{
    // The service's round turns at 60 s. Its resync, sent at 30.4 s, counts 30 whole seconds gone, so
    // by that count the turn is at 60.4 s. A take answered at 60.358 s came in the next round, when the
    // service had settled the loaded coupon; one answered two seconds earlier left it waiting.
    for (const auto& [answered_at, second_is_objected] :
         {std::pair{60358ms, false}, std::pair{58358ms, true}}) {
        CouponRounds rounds;
        rounds.sent(1, "http://standin.test/take_start", "game_code=G-18&action=gameload", 20277ms);
        rounds.heard(R"({"success":true,"game_code":"G-18","game_counter":20,"game_total_counter":60})",
                     20300ms);
        const QByteArray load = R"({"success":true,"game_code":"G-18","total_play":10,"win_amount":90})";
        rounds.answered(1, &load, 20358ms);
        rounds.heard(R"({"success":true,"game_code":"G-18","game_counter":30})", 30403ms);
        rounds.sent(2, "http://standin.test/take_prize_take", "game_code=G-18", answered_at - 54ms);
        const QByteArray prize = R"({"success":true,"game_code":"G-18","balance":1000080})";
        rounds.answered(2, &prize, answered_at);
        EXPECT_EQ(bool(rounds.sent(3, "http://standin.test/take_buy_coupon", "game_code=G-18",
                                   answered_at + 11500ms)),
                  second_is_objected)
            << answered_at.count();
    }
}

TEST(CouponRounds, OverABadNetworkGoByTheRoundClockOfTheService)
{
    CouponRounds rounds(false);
    rounds.heard(R"({"success":true,"game_code":"G-19","game_counter":20,"game_total_counter":60})", 20s);
    const auto send = [&](stage::Duration at) {
        return rounds.sent(1, "http://standin.test/take_buy_coupon", "game_code=G-19", at);
    };

    EXPECT_FALSE(send(30s));
    EXPECT_TRUE(send(50s)) << "the same round";
    EXPECT_FALSE(send(110s)) << "a stale result may have passed for the one of the round before";
    EXPECT_FALSE(send(120500ms)) << "too close to the turn of the round to tell";
}

net::Json json(const char* text)
{
    return net::Json::parse(text);
}

TEST(CouponClock, RunsAsTheTableMustAndOnlyShortensOnAResync)
{
    CouponClock clock;
    ASSERT_TRUE(clock.start(100s, json(R"({"game_total_counter":60,"game_counter":15})")));
    EXPECT_EQ(clock.seconds_left(100s), 45);
    EXPECT_EQ(clock.rounds_near(120s), std::vector{0});
    EXPECT_EQ(clock.seconds_left(144500ms), 1);
    EXPECT_EQ(clock.rounds_near(144500ms), (std::vector{0, 1})) << "too near the turn to tell";
    clock.resync(145500ms, json(R"({"game_counter":30})"));
    EXPECT_EQ(clock.seconds_left(145500ms), 60) << "the last tick's 0 stands until the next";
    EXPECT_EQ(clock.rounds_near(147s), std::vector{1});
    EXPECT_EQ(clock.seconds_left(147s), 58);

    clock.resync(160s, json(R"({"game_counter":10})"));
    EXPECT_EQ(clock.seconds_left(160s), 45) << "the table is not behind";
    clock.resync(160s, json(R"({"game_counter":30})"));
    EXPECT_EQ(clock.seconds_left(160s), 30);
    EXPECT_EQ(clock.rounds_near(200s), std::vector{2});
}

/// A table loaded with 40 s left, a win waiting and a coupon of 10 of that round.
CouponLedger loaded_beside_a_win()
{
    return {0s, json(R"({"game_total_counter":60,"game_counter":20,"total_play":10,"win_amount":50})"), 0};
}

TEST(Games, TakeAsAResultOnlyANumberOfTheTablesOwn)
{
    const auto facts = [](const char* code) {
        return *std::ranges::find_if(all_games(),
                                     [code](const GameFacts& game) { return game.code == QString(code); });
    };
    const auto names = [&](const char* code, const char* number) {
        return names_a_result(facts(code), json(number));
    };
    EXPECT_TRUE(names("G-19", "37")) << "double zero";
    EXPECT_FALSE(names("G-19", "100")) << "the client leaves for the login screen";
    EXPECT_FALSE(names("G-20", "37"));
    EXPECT_TRUE(names("G-22", "999"));
    EXPECT_FALSE(names("G-21", "10"));
}

TEST(CouponLedger, HoldsAResultOrAPrizeTakeToTheRoundOfTheCouponOnTheBoard)
{
    struct Case {
        const char* what;
        bool buying = false;
        bool won = false;
        bool late = false; ///< The result comes after its round.
        double placed_since = 0;
        bool objects;
    };
    const Case cases[]{
        {.what = "the load's coupon at the next round's result", .objects = true},
        {.what = "a buy still on its way", .buying = true, .objects = false},
        {.what = "a win, which may be an earlier round's", .won = true, .objects = false},
        {.what = "a result that came after its round", .late = true, .objects = false},
        {.what = "stakes placed since", .placed_since = 5, .objects = false},
    };
    for (const Case& each : cases) {
        CouponLedger ledger = loaded_beside_a_win();
        // The win is taken two seconds into the next round, and the board keeps the coupon.
        EXPECT_EQ(ledger.objection_after_prize(42s, 10, false, each.placed_since, {}).has_value(),
                  each.placed_since == 0)
            << each.what;
        ledger.asked_for_result(95s);
        EXPECT_EQ(
            ledger
                .objection_to_result(each.late ? 103s : 95100ms, 10, each.placed_since, each.buying, each.won)
                .has_value(),
            each.objects)
            << each.what;
    }
}

TEST(CouponLedger, HoldsNothingAgainstARoundWhosePollItCannotPlace)
{
    // Loaded with 40 s left and a coupon of 10 of that round, whose result never comes; the next round's
    // result is then spun on it.
    struct Case {
        const char* what;
        std::optional<stage::Duration> early_ask;
        bool resync_to_5 = false;
        std::optional<stage::Duration> late_result_at; ///< Of the loaded round, to a poll begun unseen.
        bool objects = false;
    };
    const Case cases[]{
        {.what = "the round's own poll went unanswered", .early_ask = 35s},
        {.what = "no poll, and nothing excuses the board", .objects = true},
        {.what = "a poll too near the turn to tell its round", .early_ask = 39500ms},
        {.what = "a repeated ask, far from any turn, of a poll begun unseen", .early_ask = 50s},
        {.what = "a repeated ask of a poll begun unseen, a second into the next round", .early_ask = 41s},
        {.what = "a resync to 5 s, whose countdown never shows the poll's mark", .resync_to_5 = true},
        {.what = "the round before's result, still spinning", .late_result_at = 93s},
    };
    for (const Case& each : cases) {
        CouponLedger ledger(0s, json(R"({"game_total_counter":60,"game_counter":20,"total_play":10})"), 0);
        const stage::Duration turn = each.resync_to_5 ? 25s : 40s;
        if (each.resync_to_5)
            ledger.clock().resync(20s, json(R"({"game_counter":55})"));
        if (each.early_ask)
            ledger.asked_for_result(*each.early_ask);
        if (each.late_result_at) {
            ledger.asked_for_result(50s);
            ledger.disturb_poll();
            ledger.objection_to_result(*each.late_result_at, 10, 0, false, false);
        }
        ledger.asked_for_result(turn + 55s);
        EXPECT_EQ(ledger.objection_to_result(turn + 55100ms, 10, 0, false, false).has_value(), each.objects)
            << each.what;
    }
}

TEST(CouponLedger, ExpectsAnOpeningAtEntryOnlyWhereTheLoadLeftTime)
{
    EXPECT_TRUE(CouponLedger(0s, json(R"({"game_total_counter":60,"game_counter":0})"), 0)
                    .objection_at_entry(0s, false));
    EXPECT_FALSE(CouponLedger(0s, json(R"({"game_total_counter":60,"game_counter":99999})"), 0)
                     .objection_at_entry(0s, false))
        << "the load names a round that is over";
}

TEST(CouponLedger, ExpectsBettingToOpenWhenThePrizeIsTakenInTime)
{
    CouponLedger ledger = loaded_beside_a_win();
    EXPECT_FALSE(ledger.objection_after_prize(5s, 10, false, 0, {})) << "a coupon of the running round";
    EXPECT_TRUE(ledger.objection_after_prize(45s, 0, false, 0, {})) << "the board is empty, and betting shut";
    EXPECT_FALSE(ledger.objection_after_prize(45s, 0, true, 0, {}));
    EXPECT_FALSE(ledger.objection_after_prize(45s, 0, std::nullopt, 0, {})) << "openings cannot be seen";
    EXPECT_FALSE(ledger.objection_after_prize(92s, 0, false, 0, {})) << "fewer than 11 s left";

    const CouponLedger::Coupon on_its_way{.total = 20, .round = 1, .placed_ever = 0};
    EXPECT_TRUE(ledger.objection_after_prize(110s, 20, false, 0, {on_its_way}))
        << "a buy of the round before";
}

TEST(CouponLedger, LetsALoadedCouponTooSmallToShowKeepBettingShutUntilItsRoundEnds)
{
    // The load's stake is above 0, so the round holds a coupon, but its total text reads 0.
    CouponLedger ledger(
        0s, json(R"({"game_total_counter":60,"game_counter":13,"total_play":1e-9,"win_amount":6})"), 0);
    EXPECT_FALSE(ledger.objection_after_prize(24s, 0, false, 0, {})) << "the coupon waits for its result";
    EXPECT_TRUE(ledger.objection_after_prize(52s, 0, false, 0, {})) << "its round is over";
}

/// A table loaded with 20 s left of round 0 and nothing on the board, whose result is asked for with 5 s
/// left and comes in step.
CouponLedger with_round_0_answered(bool won = false, bool buying = false)
{
    CouponLedger ledger(0s, json(R"({"game_total_counter":60,"game_counter":40})"), 0);
    ledger.asked_for_result(15s);
    EXPECT_FALSE(ledger.objection_to_result(15100ms, 0, 0, buying, won));
    return ledger;
}

TEST(CouponLedger, ExpectsBettingToOpenOnceTheSpinOfALostRoundHasEnded)
{
    CouponLedger ledger = with_round_0_answered();
    EXPECT_FALSE(ledger.objection_to_shut_betting(26s, false)) << "the spin may still run";
    EXPECT_TRUE(ledger.objection_to_shut_betting(28s, false));
    EXPECT_FALSE(ledger.objection_to_shut_betting(29s, false)) << "once a round";

    ledger = with_round_0_answered();
    EXPECT_FALSE(ledger.objection_to_shut_betting(28s, true));
    ledger = with_round_0_answered();
    EXPECT_FALSE(ledger.objection_to_shut_betting(28s, std::nullopt)) << "openings cannot be seen";
    EXPECT_FALSE(with_round_0_answered(true).objection_to_shut_betting(28s, false)) << "a win waits";
    ledger = with_round_0_answered();
    ledger.buy_sent();
    EXPECT_FALSE(ledger.objection_to_shut_betting(28s, false)) << "a coupon of the next round went out";
    ledger = with_round_0_answered();
    EXPECT_FALSE(ledger.objection_to_shut_betting(75s, false)) << "fewer than 11 s left by then";

    // Round 0's poll goes unanswered, so round 1's result is spun as soon as it comes, and its spin
    // ends with too little of round 1 left.
    ledger = CouponLedger(0s, json(R"({"game_total_counter":60,"game_counter":40})"), 0);
    ledger.asked_for_result(15s);
    ledger.asked_for_result(75s);
    ledger.objection_to_result(75100ms, 0, 0, false, false);
    EXPECT_FALSE(ledger.objection_to_shut_betting(88s, false)) << "the table was late";

    // A resync cuts round 0 short of its poll, so the table is late in the same way.
    ledger = CouponLedger(0s, json(R"({"game_total_counter":60,"game_counter":40})"), 0);
    ledger.clock().resync(10s, json(R"({"game_counter":58})"));
    ledger.asked_for_result(67s);
    ledger.objection_to_result(67100ms, 0, 0, false, false);
    EXPECT_FALSE(ledger.objection_to_shut_betting(80s, false)) << "a resync left the table late";
}

TEST(CouponLedger, HoldsALostCouponKeptAgainstTheTableHoweverLateItsGrantCame)
{
    // A buy of round 0 is on its way when the result comes, and is granted during the spin (or after
    // it, which the ledger cannot tell apart); the coupon stays on the board into round 1.
    CouponLedger ledger = with_round_0_answered(false, true);
    ledger.coupon_granted({.total = 10, .round = 0, .placed_ever = 0});
    ledger.asked_for_result(75s);
    EXPECT_TRUE(ledger.objection_to_result(75100ms, 10, 0, false, false));
}

TEST(CouponLedger, KeepsTheCouponOfTheLaterRoundWhenAnOlderBuyIsGrantedAfterIt)
{
    // Round 0's buy is held until after round 1's has been granted; the board holds round 1's coupon, of
    // the same total or another, and its round may not be told where the service took it late.
    const struct {
        double later_total;
        std::optional<int> later_round;
    } cases[] = {{30, 1}, {10, std::nullopt}};
    for (const auto& each : cases) {
        CouponLedger ledger = with_round_0_answered(false, true);
        ledger.coupon_granted(
            {.total = each.later_total, .round = each.later_round, .placed_ever = 20, .sent = 27s});
        ledger.coupon_granted({.total = 10, .round = 0, .placed_ever = 20, .sent = 10s});
        ledger.asked_for_result(75s);
        EXPECT_FALSE(ledger.objection_to_result(75100ms, each.later_total, 20, false, false))
            << each.later_total;
    }
}

TEST(CouponLedger, ExpectsBettingToOpenOnAPrizeTakenAfterTheSpinOfTheWinningResult)
{
    // Loaded with 20 s left; round 0's result is a win, and its spin ends by 27 s.
    CouponLedger ledger = with_round_0_answered(true);
    EXPECT_FALSE(ledger.objection_after_prize(26s, 0, false, 0, {})) << "the spin may still run";
    EXPECT_TRUE(ledger.objection_after_prize(40s, 0, false, 0, {})) << "taken 25 s after the result";
    ledger.asked_for_result(75s);
    EXPECT_FALSE(ledger.objection_after_prize(75500ms, 0, false, 0, {})) << "a result is asked for";
}

TEST(CouponLedger, ExpectsNoOpeningAfterAResultSpunAtOnceBecauseAResyncSkippedThePollBefore)
{
    for (const bool poll_skipped : {true, false}) {
        // Loaded with 48 s left; a resync at 42 s shortens round 0 to 5 s when it is skipped, and round
        // 1's result, no win, comes at its poll 5 s before its end.
        CouponLedger ledger(0s, json(R"({"game_total_counter":60,"game_counter":12})"), 0);
        const stage::Duration turn = poll_skipped ? 47s : 48s;
        if (poll_skipped)
            ledger.clock().resync(42s, json(R"({"game_counter":55})"));
        else {
            ledger.asked_for_result(43s);
            ledger.objection_to_result(43100ms, 0, 0, false, false);
        }
        ledger.asked_for_result(turn + 55s);
        ledger.objection_to_result(turn + 55100ms, 0, 0, false, false);
        // A round later, with 52 s left: spun at once, the result left round 2 no time to open in.
        EXPECT_EQ(ledger.objection_to_shut_betting(turn + 68s, false).has_value(), !poll_skipped)
            << poll_skipped;
    }
}

TEST(SocketRounds, ExpectAnOpeningOnlyAfterRoundsThatCameInStep)
{
    const SocketRounds::Game game{.countdown = 40, .least_left = 6, .has_cue = true};
    SocketRounds rounds(game);
    const auto start = [](int round) {
        return R"({"message":"Start_game","history":[)" + QByteArray::number(round) + "]}";
    };
    const QByteArray join = R"({"message":"Initial_start","time":3})";
    const auto result = [](int round) {
        return R"({"message":"angle_no","total_bet":0,"win_amount":0,"win_no":)" + QByteArray::number(round) +
               "}";
    };
    const auto reach = [&](const QByteArray& text, std::optional<stage::Duration> sent, stage::Duration at,
                           bool cued = false) { return rounds.reached(text, sent, at, cued); };

    reach(join, 0s, 100ms);
    EXPECT_FALSE(reach(result(1), 3s, 3100ms).settles_round) << "too late a join to bet in";
    rounds.balance_granted(5s, 5100ms, false);
    EXPECT_FALSE(reach(start(1), 17s, 17100ms, true).objection) << "opened with its cue";

    // A copy of the join counts the round down to its end with no cut-off, and the next opens nothing.
    reach(join, 0s, 30s);
    EXPECT_TRUE(rounds.ended_unsent(33s));
    EXPECT_FALSE(reach(result(2), 57s, 57100ms).settles_round) << "the round was over at 33 s";
    rounds.balance_granted(60s, 60100ms, false);
    EXPECT_TRUE(reach(start(2), 71s, 71100ms).objection) << "a fresh balance, and no cue";

    reach(result(3), 111s, 111100ms);
    EXPECT_FALSE(reach(start(3), 125s, 125100ms).objection) << "no balance yet";
    EXPECT_TRUE(rounds.balance_granted(126s, 126100ms, false)) << "it comes, and still no cue";

    reach(result(4), 165s, 165100ms);
    reach("{spoilt", std::nullopt, 170s);
    rounds.balance_granted(171s, 171100ms, false);
    EXPECT_FALSE(reach(start(4), 179s, 179100ms).objection) << "a spoilt message may have been the result";

    rounds = SocketRounds(game);
    reach(start(1), 0s, 100ms);
    reach(start(1), 0s, 30s);
    EXPECT_FALSE(reach(result(5), 40s, 40100ms).settles_round) << "a copy of the start counts down anew";

    // The start of a round is lost: the client counts nothing down, sends no stake and keeps its board.
    rounds = SocketRounds(game);
    reach(start(1), 0s, 100ms);
    EXPECT_FALSE(reach(result(6), 36s, 36100ms).settles_round) << "the cut-off may be later";
    reach("<html>Bad Gateway</html>", std::nullopt, 40100ms);
    reach(R"({"message":"Initial_start","time":20})", 0s, 50s); // an old copy, which the client drops
    EXPECT_FALSE(reach(result(7), 76s, 76100ms).settles_round) << "no countdown runs";
    reach(start(3), 80s, 80100ms);
    EXPECT_TRUE(reach(result(8), 119s, 119100ms).settles_round);

    // A result in words heard before, a copy or a round that ended alike, still ends the round that
    // counted down; the next result, of a round whose start was lost, leaves the board for the next.
    rounds = SocketRounds(game);
    reach(start(1), 0s, 100ms);
    EXPECT_TRUE(reach(result(1), 39s, 39100ms).settles_round);
    reach(start(2), 50s, 50100ms);
    EXPECT_FALSE(reach(result(1), 39s, 60s).settles_round) << "a copy before the cut-off";
    EXPECT_TRUE(reach(result(1), 89s, 89100ms).settles_round) << "the same words past the cut-off";
    EXPECT_FALSE(reach(result(1), 89s, 90s).settles_round) << "and once more";
    EXPECT_FALSE(reach(result(2), 139s, 139100ms).settles_round) << "its start was lost";
    reach(start(4), 150s, 150100ms);
    EXPECT_TRUE(reach(result(4), 189s, 189100ms).settles_round) << "a counted round settles again";

    // A late copy of a join cuts the countdown short; the round is over at its end, and the chips placed
    // after it wait through the round's own result and a round whose start was lost.
    rounds = SocketRounds(game);
    reach(start(1), 0s, 100ms);
    reach(R"({"message":"Initial_start","time":5})", 0s, 20s);
    EXPECT_FALSE(rounds.ended_unsent(24900ms));
    EXPECT_TRUE(rounds.ended_unsent(25s)) << "the countdown has run out with no cut-off";
    EXPECT_FALSE(rounds.ended_unsent(26s)) << "once";
    EXPECT_FALSE(reach(result(1), 28s, 28100ms).settles_round) << "the round was over";
    EXPECT_FALSE(reach(result(2), 79s, 79100ms).settles_round) << "its start was lost";
    reach(start(3), 80s, 80100ms);
    EXPECT_TRUE(reach(result(3), 119s, 119100ms).settles_round);

    // A start before that end counts down anew, and the chips stay for its round; so may a spoilt
    // message, which may have been a start.
    for (const bool spoilt : {false, true}) {
        rounds = SocketRounds(game);
        reach(start(1), 0s, 100ms);
        reach(R"({"message":"Initial_start","time":5})", 0s, 20s);
        if (spoilt)
            reach(R"({"message":[[["Start_game"]]]})", std::nullopt, 22s);
        else
            reach(start(2), 22s, 22100ms);
        EXPECT_FALSE(rounds.ended_unsent(30s)) << spoilt;
    }

    // A copy of a join so near the cut-off that the client may have taken it, and counted down anew: a
    // result at the first countdown's end may come while its betting is still open.
    rounds = SocketRounds(game);
    reach(start(1), 0s, 100ms);
    reach(R"({"message":"Initial_start","time":25})", 0s, 34500ms);
    EXPECT_FALSE(reach(result(1), 40s, 40100ms).settles_round) << "the join may have counted down anew";
}

TEST(SocketRounds, HoldNothingAgainstTheClientForWhatItRightlyDoesWithCopiesAndSpoiltMessages)
{
    const SocketRounds::Game roulette{.countdown = 40, .least_left = 8, .has_cue = true};
    const auto start = [](int round) {
        return R"({"messsage":"start_timer","history":[)" + QByteArray::number(round) + "]}";
    };
    const auto result = [](int round) {
        return R"({"messsage":"roll_no","total_bet":0,"win_amount":0,"numb":)" + QByteArray::number(round) +
               "}";
    };
    const QByteArray join = R"({"messsage":"initial_start","time_left":15})";
    SocketRounds rounds(roulette);
    const auto reach = [&](const QByteArray& text, std::optional<stage::Duration> sent, stage::Duration at) {
        return rounds.reached(text, sent, at, false);
    };
    /// Two rounds in step, the second waiting for a balance asked after the first's result.
    const auto two_rounds = [&](SocketRounds::Game game) {
        rounds = SocketRounds(game);
        reach(join, 0s, 100ms);
        reach(start(1), 20s, 20100ms);
        reach(result(1), 56s, 56100ms);
        reach(start(2), 70s, 70100ms);
    };

    // A result comes spoilt, and the client spins it; the next start comes spoilt too, and no countdown
    // runs. What was placed between the rounds goes out in the round after.
    two_rounds(roulette);
    reach(R"({"messsage":"roll_no","numb":2,"total_bet":"\u0000"})", std::nullopt, 106s);
    reach(R"({"messsage":[[["start_timer"]]]})", std::nullopt, 120s);
    EXPECT_FALSE(reach(result(3), 156s, 156100ms).settles_round) << "spoilt result and start";

    // A join with no time left, during betting, stops the countdown and starts none.
    const SocketRounds::Game double_chance{.countdown = 60, .least_left = 11, .has_cue = true};
    rounds = SocketRounds(double_chance);
    reach(R"({"message":"start_timer"})", 0s, 100ms);
    reach(R"({"message":"initial_start","time_left":0})", 0s, 10s);
    EXPECT_FALSE(reach(R"({"message":"angle_no","winamount":0,"win_no":5})", 62s, 62100ms).settles_round)
        << "a join with 0 s left";

    // A copy of the start after the cut-off: the client spins the held result at once, and the late
    // balance comes during that spin.
    two_rounds(roulette);
    reach(start(2), 70s, 105s);
    EXPECT_FALSE(rounds.balance_granted(57s, 106s, false)) << "a copy of the start after the cut-off";

    // The balance is late, and is asked again after the round's own result; a copy of the start after
    // the countdown's end counts down anew.
    two_rounds(roulette);
    reach(result(2), 106s, 106100ms);
    reach(start(2), 70s, 112s);
    EXPECT_FALSE(rounds.balance_granted(107s, 113s, false)) << "a balance of the next round";

    // A copy of the join after the cut-off, which the client drops.
    two_rounds(roulette);
    reach(join, 0s, 104500ms);
    EXPECT_FALSE(rounds.balance_granted(57s, 105s, false)) << "a copy of the join after the cut-off";
    two_rounds(roulette);
    EXPECT_TRUE(rounds.balance_granted(57s, 80s, false)) << "in time, and no cue";
}

TEST(SocketRounds, KeepForTheNextRoundARebetPlacedAfterAJoinCutTheCountdownShort)
{
    const SocketRounds::Game roulette{
        .countdown = 40, .least_left = 8, .join_tells_time_gone = true, .has_cue = true};
    const auto start = [](int round) {
        return R"({"messsage":"start_timer","history":[)" + QByteArray::number(round) + "]}";
    };
    const auto result = [](int number) {
        return R"({"messsage":"roll_no","total_bet":0,"win_amount":0,"numb":)" + QByteArray::number(number) +
               "}";
    };
    const QByteArray late_join = R"({"messsage":"initial_start","roll_no":-1,"time_left":34})";
    const std::vector<QString> spots{"red", "black"};
    const auto stake = [](double red, double black) {
        return Stake{.total = red + black, .declared = red + black, .amounts = {red, black}};
    };

    // Round 1 opens with 300 to play, and 100 go on red. A copy of its start, held 28 s, counts it down
    // anew, so that its result comes before the cut-off, and is held. Round 2 begins, and a copy of the
    // first join cuts its countdown to 6 s: no cut-off, the held result is spun, and the board cleared.
    // The player may then rebet between the rounds; round 2's own result comes, and round 3 sends.
    struct Case {
        const char* what;
        bool swept; ///< The board of round 1, at the countdown's end.
        bool rebet; ///< After that end, 100 again.
        Stake sent; ///< At round 3's cut-off.
        bool objected;
    };
    const Case cases[]{
        {"the rebet goes out with round 3", true, true, stake(100, 0), false},
        {"more than the rebet goes out", true, true, stake(100, 50), true},
        {"chips kept past that end go out", false, false, stake(100, 0), true},
    };
    for (const Case& each : cases) {
        SocketRounds rounds(roulette);
        StakeAudit audit(spots);
        double credit = 300;
        const auto settle_if_over = [&](stage::Duration now) {
            if (rounds.ended_unsent(now))
                audit.forget_placed();
        };
        const auto reach = [&](const QByteArray& text, stage::Duration sent, stage::Duration at) {
            settle_if_over(at);
            if (rounds.reached(text, sent, at, false).settles_round)
                audit.forget_placed();
        };
        const auto place = [&](double points, const QString& spot) {
            credit -= points;
            audit.follow(credit, true, spot);
        };
        audit.follow(credit, false);
        reach(late_join, 0s, 100ms);
        reach(start(1), 10s, 10100ms);
        place(100, "red");
        reach(start(1), 10s, 38s);
        reach(result(14), 46s, 46100ms);
        reach(start(2), 60s, 60100ms);
        reach(late_join, 0s, 61s);
        if (each.swept) {
            audit.limit_to(0);
            audit.follow(credit = 300, false);
        }
        if (each.rebet) {
            settle_if_over(71s);
            place(100, {});
        }
        reach(result(21), 96s, 96100ms);
        reach(start(3), 110s, 110100ms);
        settle_if_over(143s);
        EXPECT_EQ(audit.objection_to(each.sent).has_value(), each.objected) << each.what;
    }
}

TEST(SocketRounds, CountOnlyABalanceReplyThatTheClientTakes)
{
    EXPECT_TRUE(
        SocketRounds::refreshes_balance(net::Reply(R"({"success":true,"balance":90,"play_count":4})")));
    EXPECT_TRUE(
        SocketRounds::refreshes_balance(net::Reply(R"({"success":true,"balance":90,"play_count":"4"})")));
    EXPECT_FALSE(
        SocketRounds::refreshes_balance(net::Reply(R"({"success":true,"balance":90,"play_count":"\ud800"})")))
        << "the client leaves for the login screen";
    EXPECT_FALSE(SocketRounds::refreshes_balance(net::Reply(R"({"success":true,"balance":90})")));
    for (const char* count : {"-1e15", "-1", "4.5"})
        EXPECT_FALSE(SocketRounds::refreshes_balance(
            net::Reply(QByteArray(R"({"success":true,"balance":90,"play_count":)") + count + "}")))
            << count << " is no play count: the client leaves for the login screen";
    EXPECT_FALSE(
        SocketRounds::refreshes_balance(net::Reply(R"({"success":false,"balance":90,"play_count":4})")));
}

/// The spin-timer wheel's rounds: its start, and its result with a stake of 10.
const SocketRounds::Game spin_timer{
    .countdown = 40, .least_left = 6, .has_cue = true, .drops_start_until_result_shown = true};

QByteArray spin_start(int round)
{
    return R"({"message":"Start_game","history":[)" + QByteArray::number(round) + "]}";
}

QByteArray spin_result(int round, int win)
{
    return R"({"message":"angle_no","total_bet":10,"win_amount":)" + QByteArray::number(win) +
           R"(,"win_no":)" + QByteArray::number(round) + "}";
}

TEST(SocketRounds, ExcuseADroppedStartOnlyUntilTheResultBeforeHasBeenShown)
{
    struct Case {
        const char* what;
        int win;
        std::optional<bool> shown_with_win; ///< The cue heard before the next start, if any.
        bool objects;
    };
    const Case cases[]{
        {"no cue yet: the wheel may still turn", 0, std::nullopt, false},
        {"the wheel stopped without a win", 0, false, true},
        {"a win, and only the wheel's cue", 20, false, false},
        {"a win, and its cue", 20, true, true},
    };
    for (const Case& each : cases) {
        SocketRounds rounds(spin_timer);
        rounds.reached(spin_start(1), 0s, 100ms, false);
        rounds.reached(spin_result(1, each.win), 36s, 36100ms, false);
        if (each.shown_with_win)
            rounds.result_shown(*each.shown_with_win);
        rounds.reached(spin_start(2), 45s, 45100ms, false);
        EXPECT_EQ(rounds.balance_granted(44s, 46s, false).has_value(), each.objects) << each.what;
    }
}

TEST(SocketRounds, TakeACopyOfAStartAfterTheResultWasShownAsARoundOfTheClientsOwn)
{
    struct Case {
        const char* what;
        stage::Duration copy_at;
        bool objects;
    };
    // The win is shown at 40 s, and the balance asked after it comes at 52 s.
    const Case cases[]{
        // It counts the copy down, and is still spinning at its end when the next start comes, which
        // it drops.
        {"a copy after the win was shown: a round of the client's own", 50s, false},
        {"a copy while the win was still on its way: dropped, and the next start opens", 38s, true},
    };
    for (const Case& each : cases) {
        SocketRounds rounds(spin_timer);
        rounds.reached(spin_start(1), 0s, 100ms, false);
        rounds.reached(spin_result(1, 20), 36s, 36100ms, false);
        if (each.copy_at < 40s)
            rounds.reached(spin_start(1), 0s, each.copy_at, false);
        rounds.result_shown(true);
        if (each.copy_at >= 40s)
            rounds.reached(spin_start(1), 0s, each.copy_at, false);
        EXPECT_FALSE(rounds.balance_granted(41s, 52s, false)) << each.what;
        rounds.reached(spin_result(2, 0), 80s, 80100ms, false);
        EXPECT_EQ(rounds.reached(spin_start(3), 92s, 92100ms, false).objection.has_value(), each.objects)
            << each.what;
    }
}

} // namespace
} // namespace quelmarin::simulation
