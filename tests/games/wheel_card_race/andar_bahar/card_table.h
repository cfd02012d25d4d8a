#pragma once

#include "support/rig.h"

namespace quelmarin::games::wheel_card_race::andar_bahar {

using namespace support;

inline const QJsonObject start_game =
    json(R"({"message": "Start_game", "history": [1, 13, 27, 52, 7], "abhistory": [1, 0, 0, 1, 1]})");

inline QJsonObject initial_start(int time)
{
    return with(start_game, {{"message", "Initial_start"}, {"time", time}});
}

/// The five of dice, matched by the third card.
inline QJsonObject bahar_wins(double total_bet = 0, double win_amount = 0)
{
    return with(json(R"({"message": "win_values", "winning_card_no": 18, "winning_side": "bahar",
                         "distributing_cards": [12, 40, 44]})"),
                {{"total_bet", total_bet}, {"win_amount", win_amount}});
}

/// The game against a scripted server, with its socket open and its first balance request unanswered.
struct CardTable : Rig {
    CardTable()
    {
        enter_game("G-14", {{"balance", 1000}, {"play_count", 56}});
        accept();
    }

    void balance(double points) { reply("port_init", granted({{"balance", points}, {"play_count", 57}})); }
    void join(int time, double points = 1000)
    {
        balance(points);
        push(initial_start(time));
        sent();
        sounds();
    }
    void bet(const QString& position, int chip, int times = 1)
    {
        click("ab_coin_" + QString::number(chip));
        click("ab_" + position, times);
    }
    QString stake(const QString& position) { return text("ab_" + position + ".bet_txt"); }
    void wait_for(int seconds_left)
    {
        wait_until([&] { return text("ab_time_txt") == QString::number(seconds_left); });
    }
    /// From any time in the countdown to the end of the deal.
    void play_out(const QJsonObject& result)
    {
        wait_for(3);
        push(result);
        wait_for_request("port_init");
    }
    bool betting() { return frame("Btn_Info") == 2; }
};

} // namespace quelmarin::games::wheel_card_race::andar_bahar
