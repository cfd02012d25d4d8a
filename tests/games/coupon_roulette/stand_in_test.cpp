#include "net/form.h"
#include "standin/games/coupon/roulette_tables.h"
#include "standin/games/roulette_board.h"
#include "table_rig.h"

#include <gtest/gtest.h>

namespace quelmarin::games::roulette {
namespace {

TEST(CouponStandIn, ClientAndServiceAgreeOnWhatEachPositionCovers)
{
    for (const auto& [board, cloth] : {std::pair{&EuropeanBoard(), standin::single_zero_board()},
                                       {&AmericanBoard(), standin::double_zero_board()}}) {
        // The sizes must agree first, because the loop indexes the client's positions by the
        // service's count.
        ASSERT_EQ(cloth.size(), board->size());
        for (std::size_t index = 0; index < cloth.size(); ++index)
            EXPECT_EQ(cloth[index], board->positions[index].numbers) << index;
    }
}

TEST(CouponStandIn, TakesOneCoveredCouponARoundAndPaysItOnce)
{
    stage::Clock clock;
    standin::House house(clock, {});
    standin::open_coupon_roulettes(house);
    standin::Account& account = *house.accounts().named("demo");
    const QString key = house.accounts().begin_session(account);
    const auto post = [&](const char* endpoint, std::span<const double> stakes = {}) {
        // Endpoints that need no stakes are sent the same form with an empty list.
        const standin::Fields form(net::encode_form({{"game_code", "G-20"}, {"bet_values", stakes}}));
        return house.answer(endpoint, key, form);
    };
    const auto buys = [&](std::size_t positions, double each) {
        return post("take_buy_coupon", std::vector(positions, each))["success"].toBool();
    };

    EXPECT_FALSE(buys(160, 1));
    EXPECT_FALSE(buys(156, 0));
    // 156 positions at 100 each make 15600, more than the 10000 the account starts with.
    EXPECT_FALSE(buys(156, 100));
    clock.advance(55s);
    EXPECT_FALSE(buys(156, 1)) << "the result can be asked for by now";
    clock.advance(5s);
    EXPECT_TRUE(buys(156, 1));
    EXPECT_FALSE(buys(156, 1));
    // The coupon has no result yet, so this take must leave the balance down by exactly the stake.
    post("take_prize_take");
    EXPECT_EQ(account.balance(), 10000 - 156);

    clock.advance(10min);
    // With 1 on each of 156 positions, the coupon wins whatever is drawn, so the test need not
    // know the number.
    const double win = post("take_start")["win_amount"].toDouble();
    EXPECT_GT(win, 0);
    post("take_prize_take");
    // The second take must add nothing: the final balance contains the win once.
    post("take_prize_take");
    EXPECT_EQ(account.balance(), 10000 - 156 + win);
}

TEST(CouponStandIn, RoundsLeaveClientAndServiceWithTheSameBalance)
{
    constexpr int round_count = 24;
    for (const Table& table : both_tables) {
        support::Rig rig({.stand_in = true});
        rig.enter_game(table.code);
        const auto come_back = [&] {
            rig.click(table.prefix + "exit_btn");
            rig.enter_game(table.code);
        };
        int wins = 0;
        rig.wait(10s);
        // The waits in one pass add up to 42 + 17 + 1 = 60 s, a whole round, so passes stay in
        // step with the rounds. By round % 3, the client stays, leaves with its coupon placed, or
        // leaves with the result shown.
        for (int round = 0; round < round_count; ++round) {
            rig.click("red", 4);
            // Reaches index 23 * 6 = 138, so raising round_count needs a board with enough
            // positions.
            rig.click(QString::fromStdString(table.board().positions[round * 6].name));
            const QString total = rig.text(table.prefix + "total_bet_txt");
            rig.wait(42s);
            if (round % 3 == 1) {
                come_back();
                EXPECT_EQ(rig.text(table.prefix + "total_bet_txt"), total);
            }
            rig.wait(17s);
            const QString won = rig.text(table.prefix + "total_won_txt");
            if (round % 3 == 2) {
                come_back();
                EXPECT_EQ(rig.text(table.prefix + "total_won_txt"), won);
            }
            wins += won != "0";
            rig.click(table.prefix + "take_btn");
            rig.wait(1s);
            ASSERT_EQ(rig.screen(), table.screen);
            ASSERT_EQ(rig.credit(), rig.service_balance());
            ASSERT_EQ(rig.text(table.balance_txt).toDouble(), rig.service_balance());
        }
        EXPECT_GT(wins, 0);
        // Rounds that win and rounds that lose must both occur, or one of the two ways to settle
        // would go unchecked.
        EXPECT_LT(wins, round_count);
        EXPECT_GT(std::ssize(rig.requests("take_win")), round_count) << "some asks are put on hold";
    }
}

} // namespace
} // namespace quelmarin::games::roulette
