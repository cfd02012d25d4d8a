#include "app/screen_table.h"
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

} // namespace
} // namespace quelmarin::simulation
