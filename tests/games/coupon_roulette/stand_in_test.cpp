#include "standin/games/coupon/roulette_cloth.h"
#include "table_rig.h"

#include <gtest/gtest.h>

namespace quelmarin::games::roulette {
namespace {

TEST(CouponStandIn, ClientAndServiceAgreeOnWhatEachPositionCovers)
{
    for (const auto& [board, cloth] : {std::pair{&EuropeanBoard(), standin::single_zero_cloth()},
                                       {&AmericanBoard(), standin::double_zero_cloth()}}) {
        ASSERT_EQ(cloth.size(), board->size());
        for (std::size_t index = 0; index < cloth.size(); ++index)
            for (int number = 0; number <= double_zero; ++number)
                EXPECT_EQ(cloth[index].test(number), board->positions[index].covers(number)) << index;
    }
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
        for (int round = 0; round < round_count; ++round) {
            rig.click("red", 4);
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
        EXPECT_LT(wins, round_count);
        EXPECT_GT(std::ssize(rig.requests("take_win")), round_count) << "some asks are put on hold";
    }
}

} // namespace
} // namespace quelmarin::games::roulette
