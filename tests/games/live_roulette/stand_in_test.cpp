/*
 * Plays whole rounds between the client and a simulated service, and compares the client's credit
 * with the balance that the service keeps. Chips go down first, the credit left after them is
 * noted, and adding the win shown at the end must give the service's balance. The last test
 * bypasses the client and writes framed messages straight to the service.
 */
#include "net/framing.h"
#include "tables.h"

namespace quelmarin::games::live_roulette {
namespace {

// Mixes board positions with racetrack shortcuts, so one round settles overlapping bets. The
// caller picks the coin beforehand.
void spread_chips(Rig& rig)
{
    for (const char* target :
         {"red", "odd", "twelve_2", "column_3", "line_1", "street_9", "split_17_20", "corner_31_32_34_35",
          "trio_1", "pt11", "nb23", "nb_tier", "nb_orphelins", "nb_voisins", "nb_zerospiel"})
        rig.click(target);
}

/// The win that the client works out must be the one that the service paid.
void expect_settled(Rig& rig, double credit_after_stakes)
{
    // Win text left over from an earlier round would end this wait at once.
    rig.wait_until([&] { return !rig.text("Total_won_txt").isEmpty(); });
    rig.settle();
    const double shown_win = rig.text("Total_won_txt").section(' ', -1).toDouble();
    EXPECT_EQ(credit_after_stakes + shown_win, rig.service_balance());
    EXPECT_EQ(rig.credit(), rig.service_balance());
}

TEST(RouletteStandIn, LiveRoundsLeaveBothWithTheSameBalance)
{
    for (const char* game : {"G-15", "G-16"}) {
        Rig rig({.stand_in = true});
        // A join just before a full second leaves the client as far behind as it can be.
        rig.wait(12990ms);
        rig.enter_game(game);
        rig.click("coin12");
        for (int round = 0; round < 12; ++round) {
            rig.wait_until([&] { return static_cast<bool>(rig.node("red").on_click); });
            spread_chips(rig);
            expect_settled(rig, rig.credit());
        }
    }
}

TEST(RouletteStandIn, InstantSpinsLeaveBothWithTheSameBalance)
{
    Rig rig({.stand_in = true});
    rig.enter_game("G-25");
    rig.click("coin2");
    for (int spin = 0; spin < 20; ++spin) {
        spread_chips(rig);
        // Read between the stakes and the spin, so that it holds the stakes taken off but no win
        // yet.
        const double credit = rig.credit();
        rig.click("rltSpin_Spin_btn");
        expect_settled(rig, credit);
        rig.wait(3s);
    }
}

TEST(RouletteStandIn, TakesOneRecordARoundAndOnlyFromAValidSession)
{
    Rig rig({.stand_in = true});
    rig.enter_game("G-15");
    const QJsonObject greeting = rig.sent().front();
    const QJsonObject record{
        {"hello", "values"}, {"uid", Rig::player_id}, {"bet_values", json_list(std::vector(197, 1))}};
    const auto send_twice_after = [&](const QJsonObject& first) {
        // Each call opens a fresh connection, so nothing sent in an earlier call can vouch for
        // this one.
        const auto connection = rig.service().accept(standin::SocketRole::green,
                                                     {.write = [](const QByteArray&) {}, .close = [] {}});
        for (const QJsonObject& message : {first, record, record})
            connection->receive(net::framed(net::json_text(message).toUtf8()));
    };

    send_twice_after({});
    send_twice_after(with(greeting, {{"game_key", "guessed"}}));
    EXPECT_EQ(rig.service_balance(), 10000);
    send_twice_after(greeting);
    // The record stakes 1 on each of 197 positions. Taking both copies would leave 9606 instead of
    // 9803.
    EXPECT_EQ(rig.service_balance(), 10000 - 197);
}

} // namespace
} // namespace quelmarin::games::live_roulette
