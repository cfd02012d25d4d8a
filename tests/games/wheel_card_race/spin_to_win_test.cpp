/*
 * Tests the wheel that the player starts, where one smart_buy request carries the bet and its
 * reply brings the number, the win, the new balance and the history. A test stakes with spin(),
 * answers with land(), which lets the wheel come to rest, and then looks at the screen. A series
 * repeats this by itself with the same stakes until its count is used up, the player stops it or
 * the points run out. Bad replies end at the login screen or at an overlay that leads to the
 * lobby.
 */
#include "games/wheel_card_race/spin_to_win/spin_to_win_rules.h"
#include "support/rig.h"

#include <gtest/gtest.h>

namespace quelmarin::games::wheel_card_race {
namespace {

using namespace support;

constexpr int lobby = 3;
constexpr int login = 2;

// The default balance is 1000 less one chip of 5, and the new number closes the history as it
// would in a real reply. Doubles allow numbers out of range.
QJsonObject outcome(double number, double balance = 995, double win = 0, double bonus = 1)
{
    return granted({{"balance", balance},
                    {"play_count", 8},
                    {"win_number", number},
                    {"bonus", bonus},
                    {"total_coupon_amount", win},
                    {"history_number", QJsonArray{1, 2, 3, 4, 5, 6, 7, 8, 9, number}},
                    {"history_bonus", QJsonArray{1, 1, 1, 1, 1, 1, 1, 1, 1, bonus}}});
}

struct Wheel : Rig {
    Wheel()
    {
        // Only the first and the last of these five history entries can be shown.
        enter_game("G-13", json(R"({"balance": 1000, "play_count": 7,
            "history_number": [0, null, "", 12, 4], "history_bonus": [1, 1, 1, 1, 2]})"));
    }

    void spin()
    {
        click("s2win_bet3");
        click("s2win_spin_btn");
    }
    // Needs an open smart_buy request. The inner wheel goes off the screen when the spin is over.
    void land(const QJsonObject& result)
    {
        reply("smart_buy", result);
        wait_until([this] { return !visible("s2win_inner_wheel"); }, 6s);
    }
    bool betting() { return visible("s2win_odd_btn"); }
    QString count() { return text("s2win_autocount_txt"); }
};

TEST(SpinToWin, SeriesLengthsStepRoundAndFromBetween)
{
    const struct {
        int now, up, down;
    } cases[] = {{1, 2, 100}, {2, 5, 1}, {4, 5, 2}, {7, 10, 5}, {50, 100, 20}, {99, 100, 50}, {100, 1, 50}};
    // The lengths are 1, 2, 5, 10, 20, 50 and 100, and the ends join up. A length in between goes
    // to its nearest neighbour on either side: 7 leads up to 10 and down to 5.
    for (const auto& [now, up, down] : cases) {
        EXPECT_EQ(spin_to_win_rules::next_length(now), up);
        EXPECT_EQ(spin_to_win_rules::previous_length(now), down);
    }
}

TEST(SpinToWin, TheHistoryPassesOverWhatItCannotShow)
{
    Wheel rig;
    // Entries that cannot be shown leave their boxes empty instead of moving the others up, so 4
    // stays in box 4.
    for (int box = 0; box < 10; ++box)
        EXPECT_EQ(rig.visible("history_box_" + QString::number(box)), box == 0 || box == 4) << box;
    EXPECT_EQ(rig.frame("history_box_4.bns"), 2);

    rig.spin();
    // A reply without a history is still a valid result, and the boxes keep what they had.
    rig.land(with(outcome(7), {{"history_number", QJsonValue::Undefined}}));
    EXPECT_TRUE(rig.visible("history_box_4"));
}

TEST(SpinToWin, PlaysAWinningSpin)
{
    Wheel rig;
    rig.spin();
    const Request request = rig.request("smart_buy");
    EXPECT_EQ(request["game_code"], "G-13");
    EXPECT_EQ(request["bet_values"], "[0,0,0,5,0,0,0,0,0,0]");
    // The credit is sent with the stake of 5 already taken off.
    EXPECT_EQ(request["player_credit"], "995");
    EXPECT_FALSE(request.has("win_values"));
    EXPECT_FALSE(rig.visible("s2win_stop_btn"));

    // Just inside the five seconds after which a spin is given up.
    rig.wait(4900ms);
    // The stake pays 5 * 9 * 2 = 90, and 995 + 90 = 1085.
    rig.land(outcome(3, 1085, 90, 2));
    EXPECT_EQ(rig.frame("s2win_center_bonus_final.bonus"), 2);
    EXPECT_EQ(rig.text("s2win_totalwin_txt"), "90.00");
    rig.wait_until([&] { return rig.visible("s2win_win_popup"); }, 3s);
    EXPECT_EQ(rig.text("s2win_win_popup.win_txt"), "90.00");
    EXPECT_TRUE(rig.playing("coin_animation"));
    // The new balance is known by now but is held back while the popup shows the win.
    EXPECT_EQ(rig.text("player_credit_txt"), "995.00");

    rig.wait_until([&] { return rig.visible("history_box_9"); }, 3s);
    // wait_until returns the time that passed, so betting opens exactly three seconds after the
    // new history entry appears.
    EXPECT_EQ(rig.wait_until([&] { return rig.betting(); }), 3s);
    EXPECT_EQ(rig.text("player_credit_txt"), "1085.00");
    EXPECT_EQ(rig.sounds().mid(1), QStringList({"sfx_wheelspin", "sfx_result", "sfx_youwin"}));

    rig.click("s2win_previous_btn");
    EXPECT_EQ(rig.text("s2win_bet3.bet_txt"), "5");
    EXPECT_EQ(rig.credit(), 1080);
}

TEST(SpinToWin, StopsOnEveryNumberAndOpensAtOnceWithoutAWin)
{
    Wheel rig;
    int number = 0;
    // Number n rests at 144 - 36 * n degrees; for 9 that is -180, which is written as 180.
    for (const double angle : {144, 108, 72, 36, 0, -36, -72, -108, -144, 180}) {
        rig.spin();
        // A different number of frames each time makes the result find the wheel at another angle,
        // which must not change where it stops.
        rig.frames(number);
        rig.land(outcome(number));
        EXPECT_EQ(rig.node("s2win_wheel").rotation(), angle);
        EXPECT_EQ(rig.text("s2win_center_result.result.txt"), QString::number(number++));
        EXPECT_TRUE(rig.betting());
    }
}

TEST(SpinToWin, ASeriesRunsItsCountWithTheSameStakes)
{
    Wheel rig;
    // Two steps from 1 lead to a series of 5.
    rig.click("s2win_increment_btn", 2);
    rig.spin();
    QStringList counts;
    // Betting stays closed between the spins of a series, so the loop ends with the series itself.
    // Each spin costs 5.
    for (int balance = 995; !rig.betting(); balance -= 5) {
        counts << rig.count();
        EXPECT_EQ(rig.request("smart_buy").json("player_credit").number(), balance);
        EXPECT_EQ(rig.request("smart_buy")["total_bet_amount"], "5");
        // The last spin has nothing after it to stop, so the button is gone.
        EXPECT_EQ(rig.visible("s2win_stop_btn"), counts.size() < 5);
        rig.land(outcome(0, balance));
        rig.wait(3s);
    }
    // The count falls as each spin starts, except at the last one, where it stays at 1.
    EXPECT_EQ(counts, QStringList({"4", "3", "2", "1", "1"}));
}

TEST(SpinToWin, ASeriesEndsEarlyOnStopOrForWantOfPoints)
{
    Wheel rig;
    rig.click("s2win_increment_btn", 3);
    rig.spin();
    rig.land(outcome(0));
    // Stopping lets the finished spin stand and cancels the remaining nine, which stay as the
    // length of the next series.
    rig.click("s2win_stop_btn");
    EXPECT_EQ(rig.wait_until([&] { return rig.betting(); }), 3s);
    EXPECT_EQ(rig.count(), "9");

    rig.spin();
    // A balance of 4 cannot pay the stake of 5 again, so the series ends without the usual wait,
    // and there is no repeating the last bet either.
    rig.land(outcome(0, 4));
    EXPECT_TRUE(rig.betting());
    EXPECT_FALSE(rig.visible("s2win_previous_btn"));
    EXPECT_EQ(rig.requests("smart_buy").size(), 2u);
}

TEST(SpinToWin, EveryFailureEndsWhereItShould)
{
    const auto answer = [](const QJsonObject& body) {
        return [body](Wheel& rig) { rig.reply("smart_buy", body); };
    };
    const struct {
        const char* name;
        std::function<void(Wheel&)> cause;
        const char* overlay; ///< None: the login screen.
    } cases[] = {
        {"expired", answer(expired()), nullptr},
        {"unreadable", [](Wheel& rig) { rig.reply_raw("smart_buy", "<html>"); }, nullptr},
        {"number out of range", answer(outcome(10)), nullptr},
        {"multiplier out of range", answer(outcome(3, 995, 0, 6)), nullptr},
        {"refused", answer(refused("closed")), "game_unavailable"},
        {"network", [](Wheel& rig) { rig.fail("smart_buy"); }, "network_error"},
        {"too late",
         [](Wheel& rig) {
             rig.wait(5s);
             rig.reply("smart_buy", outcome(3));
         },
         "network_error"},
    };
    for (const auto& [name, cause, overlay] : cases) {
        SCOPED_TRACE(name);
        Wheel rig;
        // A series of two, so that a second request would show up if a failure did not end it.
        rig.click("s2win_increment_btn");
        rig.spin();
        cause(rig);
        if (!overlay) {
            EXPECT_EQ(rig.screen(), login);
            continue;
        }
        const double angle = rig.node("s2win_wheel").rotation();
        rig.wait(10s);
        // The failed spin must leave the wheel standing still, not turning behind the overlay.
        EXPECT_EQ(rig.node("s2win_wheel").rotation(), angle);
        EXPECT_EQ(rig.requests("smart_buy").size(), 1u);
        rig.click(overlay);
        EXPECT_EQ(rig.screen(), lobby);
    }
}

TEST(SpinToWin, KeepsTheBalanceOfTheStandIn)
{
    Rig rig({.stand_in = true});
    rig.enter_game("G-13");
    rig.click("s2win_even_btn");
    // Four steps from 1 lead to a series of 20, with 25 staked on each spin.
    rig.click("s2win_increment_btn", 4);
    rig.click("s2win_spin_btn");
    rig.wait_until([&] { return rig.visible("s2win_odd_btn"); }, 5min);
    EXPECT_EQ(rig.requests("smart_buy").size(), 20u);
    // More than 10000 - 500 means that at least one win has been paid in.
    EXPECT_GT(rig.service_balance(), 10000 - 20 * 25);
    EXPECT_EQ(rig.text("player_credit_txt").toDouble(), rig.service_balance());
    rig.click("s2win_close_btn_small");
    EXPECT_EQ(rig.screen(), lobby);
}

} // namespace
} // namespace quelmarin::games::wheel_card_race
