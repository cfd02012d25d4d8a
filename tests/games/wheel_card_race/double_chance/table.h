/*
 * Lets a test act as the server of the two-wheel game. The functions build the socket messages,
 * and Table sends them together with port_init replies, then waits on what the scene shows. A test
 * normally calls join first, which answers the open port_init request before it pushes the round.
 */
#pragma once

#include "support/rig.h"

#include <gmock/gmock.h>

namespace quelmarin::games::double_chance {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

// The three histories describe the same rounds: 61 in historyD is 6 in historyB and 1 in historyA.
inline const QJsonObject start_timer = json(R"({"messsage": "start_timer",
    "last_baharValue": 6, "last_andharValue": 1,
    "historyA": [7, 1, -1], "historyB": [0, 6, -1], "historyD": [7, 61, -1]})");

inline QJsonObject initial_start(double time_left)
{
    return with(start_timer, {{"messsage", "initial_start"}, {"time_left", time_left}});
}

// Splits the number into its digits, so 59 gives 5 and 9, and 7 gives 0 and 7. The leading -1
// leaves the first history place as it was.
inline QJsonObject angle_no(int number, double win = 0, int bonus = 1)
{
    return {{"messsage", "angle_no"},
            {"baharValue", number / 10},
            {"andharValue", number % 10},
            {"winamount", win},
            {"doubleBonus", bonus},
            {"historyA", QJsonArray{-1, number % 10}},
            {"historyB", QJsonArray{-1, number / 10}},
            {"historyD", QJsonArray{-1, number}}};
}

/// The game, with the test as its server.
struct Table : Rig {
    // The port_init request is left open for the test to answer. Play count 3 differs from the 7
    // in balance(), which shows which of them the game displays.
    Table()
    {
        enter_game("G-23", {{"balance", 1000}, {"play_count", 3}});
        accept();
    }

    void balance(double points) { reply("port_init", granted({{"balance", points}, {"play_count", 7}})); }
    void join(int time_left, double points = 1000)
    {
        balance(points);
        push(initial_start(time_left));
        sounds();
    }
    // The wait lets the old result clear; with the balance in first, the start message opens
    // betting at once.
    void next_round(double points)
    {
        wait(6s);
        balance(points);
        push(start_timer);
    }

    void choose(int chip) { click("double_fun_coin_" + QString::number(chip)); }
    void wait_for(const QString& time)
    {
        wait_until([&] { return text("double_time_txt") == time; });
    }
    /// Waits for the cut-off.
    QJsonObject record() { return wait_for_request("index").json("test1").raw().toObject(); }
    /// From any time in the countdown to the inner wheel's stop.
    void play_out(const QJsonObject& result)
    {
        wait_for("03");
        push(result);
        wait_for_request("port_init");
    }

    bool betting() { return frame("double_even_btn") == 2; }
    QString stake(const QString& cell) { return text(cell + ".value_txt"); }
    // Empty while the bar is hidden, whatever text it still holds.
    QString message() { return visible("status_bar_mc") ? text("status_bar_mc.txt") : QString(); }
    double angle(const QString& wheel) { return node(wheel).rotation(); }
};

} // namespace quelmarin::games::double_chance
