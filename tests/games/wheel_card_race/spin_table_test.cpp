/*
 * Plays the betting table of both spin games through one set of tests, since Game holds the names
 * in which they differ. Each test opens a table with a given balance, taps chips and buttons by
 * the stems the games share, and reads stakes, credit and messages back from the screen. The
 * stakes are compared as one line of ten texts, so a chip on a wrong number shows up as well.
 */
#include "support/rig.h"

#include <gtest/gtest.h>

namespace quelmarin::games::wheel_card_race {
namespace {

using namespace support;

struct Game {
    QString code;
    QString prefix;
    QString total_bet_txt;
    QString short_of_credit;
};

/// The betting table, in each of the two games that have it.
class SpinTable : public testing::TestWithParam<Game> {
protected:
    void open_with(double balance)
    {
        const QJsonObject account{{"balance", balance}, {"play_count", 7}};
        rig.enter_game(GetParam().code, account);
        // G-24 gets its balance from port_init and its round from the socket, and betting needs
        // both; G-13 has enough with the account.
        if (GetParam().code == "G-24") {
            rig.reply("port_init", granted(account));
            rig.accept();
            rig.push({{"message", "Initial_start"}, {"time", 30}});
        }
        // Reading the sounds also empties the list, so a test hears just its own taps.
        rig.sounds();
    }

    QString named(const QString& stem) const { return GetParam().prefix + stem; }
    void tap(const QString& stem, int times = 1) { rig.click(named(stem), times); }
    QString total() { return rig.text(GetParam().total_bet_txt); }

    /// The ten stake texts, between commas.
    QString board()
    {
        QStringList texts;
        for (int number = 0; number < 10; ++number)
            texts << rig.text(named(QStringLiteral("bet%1.bet_txt").arg(number)));
        return texts.join(',');
    }

    Rig rig;
};

TEST_P(SpinTable, ChipsLeaveTheBalanceAndClearBringsThemBack)
{
    open_with(1000);
    EXPECT_EQ(rig.frame(named("coin_5")), 2);
    EXPECT_FALSE(rig.visible(named("clear_btn")));

    tap("bet4");
    tap("coin_2");
    tap("bet4", 3);
    tap("odd_btn");
    // Number 4 holds one 5 and three 2s, so 11; the row button adds a 2 to each of the five odd
    // numbers, which makes 21 in all.
    EXPECT_EQ(board(), ",2,,2,11,2,,2,,2");
    EXPECT_EQ(total(), "21.00");
    EXPECT_EQ(rig.text("player_credit_txt"), "979.00");
    EXPECT_EQ(rig.text(named("totalwin_txt")), "");
    EXPECT_TRUE(rig.has(named("bet4.s2wproCoin10")));
    EXPECT_FALSE(rig.has(named("bet4.s2wproCoin5")));

    tap("clear_btn");
    EXPECT_EQ(board(), ",,,,,,,,,");
    EXPECT_EQ(rig.credit(), 1000);
    EXPECT_FALSE(rig.has(named("bet4.s2wproCoin10")));
    EXPECT_FALSE(rig.visible(named("double_btn")));
    // The row button makes one sound for its five chips.
    EXPECT_EQ(rig.sounds(), QStringList({"sfx_chipplace", "sfx_selectchip", "sfx_chipplace", "sfx_chipplace",
                                         "sfx_chipplace", "s2w_pro_timer_btnclick", "sfx_removechip"}));
}

TEST_P(SpinTable, TheLimitRefusesInSilenceAndDoublePassesHighStakesBy)
{
    open_with(20000);
    tap("coin_500");
    tap("bet0", 11);
    tap("bet1", 5);
    tap("coin_50");
    tap("bet2");
    tap("double_btn");
    // The eleventh 500 on number 0 would pass 5000 and is refused. Doubling leaves that stake
    // alone, takes 2500 to 5000 and 50 to 100.
    EXPECT_EQ(board(), "5000,5000,100,,,,,,,");
    EXPECT_EQ(rig.credit(), 9900);
    EXPECT_TRUE(rig.has(named("bet2.s2wproCoin100")));
    EXPECT_FALSE(rig.visible(GetParam().short_of_credit));

    // Doubling the 100 alone would be covered.
    tap("double_btn");
    // Doubling is measured against the whole total: 10100 is more than the 9900 left, so no stake
    // changes.
    EXPECT_EQ(total(), "10100.00");
    EXPECT_TRUE(rig.visible(GetParam().short_of_credit));
}

TEST_P(SpinTable, ARowStopsWhereTheCreditEndsAndOnlyASingleChipComplains)
{
    open_with(12);
    tap("even_btn");
    // Two chips of 5 leave 2, too little for number 4, and the row ends there without a message.
    EXPECT_EQ(board(), "5,,5,,,,,,,");
    EXPECT_FALSE(rig.visible(GetParam().short_of_credit));

    tap("bet7");
    EXPECT_EQ(rig.credit(), 2);
    EXPECT_TRUE(rig.visible(GetParam().short_of_credit));
}

INSTANTIATE_TEST_SUITE_P(BothWheels, SpinTable,
                         testing::Values(Game{"G-24", "s2wproTimer_", "s2wproTimer_totalBet_txt",
                                              "insufficient_balance"},
                                         Game{"G-13", "s2win_", "s2win_total_bet_txt", "s2win_msg"}),
                         [](const auto& game) { return game.param.prefix.chopped(1).toStdString(); });

} // namespace
} // namespace quelmarin::games::wheel_card_race
