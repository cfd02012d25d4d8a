#pragma once

#include "net/numbers.h"
#include "stage/text.h"

#include <QDateTime>

namespace quelmarin::games::double_chance {

/// The texts that the table has and the wheel panel repeats, since it covers them.
struct TwinTexts {
    /// In the places of the top bar, and on a line of small print that is `line_y` from the top.
    TwinTexts(stage::Node& parent, const QString& balance_name, double line_y);

    stage::TextField& balance;
    stage::TextField& total_win;
    stage::TextField& total_bet;
    stage::TextField& player;
    stage::TextField& unique_id;
    stage::TextField& date;
};

/// Writes each figure into all the texts that show it.
class Totals {
public:
    Totals(const TwinTexts& table, const TwinTexts& panel, stage::TextField& points_left)
        : table_(table), panel_(panel), points_left_(points_left)
    {
    }

    void show_balance(double credit);
    void show_total_bet(double total) { write(table_.total_bet, panel_.total_bet, net::plain(total)); }
    void show_panel_total_bet(double total) { panel_.total_bet.set_text(net::plain(total)); }
    void clear_total_bet() { write(table_.total_bet, panel_.total_bet, {}); }
    void show_win(double win) { write(table_.total_win, panel_.total_win, net::plain(win)); }
    void clear_win() { write(table_.total_win, panel_.total_win, {}); }
    void show_player(const QString& name) { write(table_.player, panel_.player, name); }
    void show_game_id(qint64 game_count);
    void show_date(const QDateTime& now);

private:
    static void write(stage::TextField& one, stage::TextField& other, const QString& text);

    TwinTexts table_;
    TwinTexts panel_;
    stage::TextField& points_left_;
};

} // namespace quelmarin::games::double_chance
