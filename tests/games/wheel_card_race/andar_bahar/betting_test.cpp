/*
 * Plays the betting phase by clicking chips and positions, then reads back stakes, credit, sounds
 * and the record that goes out. `join` sets the balance and the countdown and empties the logs of
 * messages and sounds, so what a test reads afterwards comes from its own steps. With 5 seconds
 * left the stakes are sent and the table closes; tests that need a second round play the first one
 * out and push a new start.
 */
#include "card_table.h"

#include <gtest/gtest.h>

namespace quelmarin::games::wheel_card_race::andar_bahar {
namespace {

TEST(AndarBaharBetting, EveryPositionGoesOutInItsPlaceOnTheWire)
{
    QStringList wire;
    for (int rank = 1; rank <= 13; ++rank)
        wire << "card" + QString::number(rank);
    // The order is the wire format: 13 ranks at indexes 0 to 12, then these eleven, from hearts at
    // 13 to bahar at 23.
    wire << QString("hearts dice spade clubs red black small 7 big andar bahar").split(' ');

    CardTable rig;
    rig.join(30, 2000);
    QJsonArray stakes;
    // Each position gets its own stake, 5 more than the one before, so a swapped pair would show.
    // Hearts at index 13 holds 70, bahar at 23 holds 120, and the sum is 1500 of the 2000.
    for (const QString& position : wire) {
        rig.bet(position, 5, static_cast<int>(stakes.size()) + 1);
        stakes.append(5 * (stakes.size() + 1));
    }
    rig.wait_for(5);

    QJsonObject record = rig.sent().at(0);
    // `take` removes the fields that are checked apart, so the rest can be compared as a whole and
    // an unexpected extra field fails the test.
    const QJsonArray returns = record.take("win_values").toArray();
    EXPECT_TRUE(record.take("agent_id").isString() && record.take("stock_id").isString());
    EXPECT_EQ(
        record,
        with(json(R"({"action": "bet_values", "current_balance": 500, "total_bet": 1500, "uniqid": 57})"),
             {{"play_details", stakes}}));
    ASSERT_EQ(returns.size(), 52);
    // What each card would return, from the stakes on its suit, colour, rank and range. Card 20 is
    // the seven of dice: 75 on dice, 90 on red, 35 on `card7` and 105 on `7`, the last two at 12.
    // The stakes on andar and bahar are in none of the sums.
    const std::pair<int, double> cases[] = {{6, 70 * 3.75 + 90 * 1.95 + 30 * 12 + 100 * 2},
                                            {13, 70 * 3.75 + 90 * 1.95 + 65 * 12 + 110 * 2},
                                            {20, 75 * 3.75 + 90 * 1.95 + 35 * 12 + 105 * 12},
                                            {27, 80 * 3.75 + 95 * 1.95 + 5 * 12 + 100 * 2},
                                            {47, 85 * 3.75 + 95 * 1.95 + 40 * 12 + 110 * 2}};
    for (const auto& [card, expected] : cases)
        EXPECT_EQ(returns[card - 1].toDouble(), expected) << card;
}

TEST(AndarBaharBetting, ALimitRefusesInSilence)
{
    CardTable rig;
    rig.join(30, 100000);
    // One click more than the limit takes: 20 chips of 500 make 10000 here and 120 make 60000 on
    // andar. The 140 chip sounds show that the refused clicks made none.
    rig.bet("card1", 500, 21);
    rig.bet("andar", 500, 121);
    EXPECT_EQ(rig.stake("card1"), "10000");
    EXPECT_EQ(rig.stake("andar"), "60000");
    EXPECT_EQ(rig.sounds().count("ab_chipPlace"), 140);
    EXPECT_EQ(rig.node("ab_card1.abCoin500").x(), -20);

    rig.click("ab_clear_btn");
    EXPECT_EQ(rig.text("ab_balance_txt"), "100000.00");
    EXPECT_FALSE(rig.has("ab_card1.abCoin500"));

    rig.bet("card1", 500, 11);
    rig.bet("hearts", 100);
    // Doubling 5500 would pass the limit of 10000, so that stake stays whole while hearts still
    // doubles.
    rig.click("ab_double_btn");
    EXPECT_EQ(rig.stake("card1"), "5500");
    EXPECT_EQ(rig.stake("hearts"), "200");
    EXPECT_FALSE(rig.visible("insufficient_balance"));
}

TEST(AndarBaharBetting, AShortDoubleServesTheTableOrderAndShowsTheBox)
{
    CardTable rig;
    rig.join(30, 700);
    rig.bet("hearts", 100, 2);
    rig.bet("big", 100, 2);
    // 300 is left after the bets. Big is served first and takes 200; hearts then needs 200 and
    // finds 100, so it stays, although it was bet first.
    rig.click("ab_double_btn");
    EXPECT_EQ(rig.stake("big"), "400");
    EXPECT_EQ(rig.stake("hearts"), "200");
    rig.wait(2s);
    EXPECT_EQ(rig.frame("insufficient_balance"), 10);
    rig.click("insufficient_balance.insuf");
    rig.frames(4);
    EXPECT_FALSE(rig.visible("insufficient_balance"));

    rig.bet("red", 500);
    EXPECT_TRUE(rig.visible("insufficient_balance"));
    EXPECT_EQ(rig.credit(), 100);
    rig.wait_for(5);
    EXPECT_FALSE(rig.visible("insufficient_balance"));
}

TEST(AndarBaharBetting, RepeatNeedsAnEmptyTableAndTheCredit)
{
    // The repeat costs 350, so 300 must refuse it whole and 1000 must allow it.
    for (const double points : {300, 1000}) {
        CardTable rig;
        rig.join(30);
        rig.bet("andar", 50, 7);
        rig.play_out(bahar_wins(350));
        rig.balance(points);
        rig.push(start_game);

        // Any stake on the table blocks the repeat; the total stays at 5 until the table is
        // cleared.
        rig.bet("red", 5);
        rig.click("ab_repeat_btn");
        EXPECT_EQ(rig.text("ab_total_bet_txt"), "5.00");
        rig.click("ab_clear_btn");
        rig.click("ab_repeat_btn");
        EXPECT_EQ(rig.stake("andar"), points < 350 ? "" : "350");
        EXPECT_EQ(rig.credit(), points < 350 ? 300 : 650);
    }
}

TEST(AndarBaharBetting, OnlyTheChipsAnswerAfterTheCutOff)
{
    CardTable rig;
    rig.join(30);
    rig.bet("red", 10);
    rig.click("Btn_Info");
    rig.click("History_page.Btn_Rules");
    EXPECT_TRUE(rig.visible("rules_pannel.Rules_Mc"));
    rig.wait_for(5);
    EXPECT_FALSE(rig.visible("History_page"));

    // Empties the log, so that the one sound below can come only from the clicks after the
    // cut-off.
    rig.sounds();
    for (const char* control :
         {"ab_red", "ab_clear_btn", "ab_double_btn", "Btn_Info", "Btn_Music", "ab_coin_50"})
        rig.click(control);
    EXPECT_EQ(rig.sounds(), QStringList{"ab_select_cn_snd"});
    EXPECT_EQ(rig.credit(), 990);
    EXPECT_FALSE(rig.visible("History_page"));
}

TEST(AndarBaharBetting, MuteSilencesAWholeRound)
{
    CardTable rig;
    rig.join(30);
    rig.click("Btn_Music");
    rig.bet("bahar", 10);
    // 1000 less the stake of 10 plus 19.5 gives the 1009.5 of the next balance.
    rig.play_out(bahar_wins(10, 19.5));
    rig.balance(1009.5);
    rig.push(start_game);
    EXPECT_EQ(rig.sounds(), QStringList{});
    EXPECT_EQ(rig.frame("Btn_Music"), 1);
}

} // namespace
} // namespace quelmarin::games::wheel_card_race::andar_bahar
