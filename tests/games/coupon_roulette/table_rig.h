/*
 * Gives the coupon roulette tests a client at either table, with the test playing the server. A
 * Table holds what differs between the two screens, result() and prize() build the server's
 * replies, and TableRig enters the game and turns table-neutral steps into clicks on that table's
 * own nodes.
 */
#pragma once

#include "games/roulette_boards/board.h"
#include "support/rig.h"

namespace quelmarin::games::roulette {

using support::granted;
using support::json;
using support::NetError;
using support::on_hold;
using support::with;

inline constexpr int login_screen = 2;
inline constexpr int lobby_screen = 3;
// One more than the 117 frames a CouponWheelSpin yields, since its 118th step returns nothing.
inline constexpr int spin_frames = 118;

// board is a function, not a Board, so comparing it with EuropeanBoard or AmericanBoard tells
// which table this is.
struct Table {
    QString code;
    int screen;
    QString prefix;
    QString balance_txt;
    const Board& (*board)();
};

inline const Table single_zero_table{"G-20", 12, "NewRoul_", "NewRoulBalance_txt", EuropeanBoard};
inline const Table double_zero_table{"G-19", 13, "roulette_", "roulette_balance_txt", AmericanBoard};
// Holds copies, so it has to be defined after the two tables.
inline const std::array both_tables{single_zero_table, double_zero_table};

using Changes = std::initializer_list<std::pair<QString, QJsonValue>>;

inline QJsonObject result(int number, double won = 0, Changes changes = {})
{
    return with(granted({{"win_number", number},
                         {"total_coupon_amount", won},
                         {"bonus", 1},
                         {"history_number", QJsonArray{number, 5, 0}}}),
                changes);
}

// balance is the whole balance after the take, not the amount won: 1050 for a win of 50 on 1000.
inline QJsonObject prize(double balance, Changes changes = {})
{
    return with(granted({{"balance", balance},
                         {"play_count", 8},
                         {"last_win_number", 17},
                         {"history_number", QJsonArray{17, 5, 0}}}),
                changes);
}

/// A client at one of the tables, with the test as its server: 1000 points and 25 seconds to go.
class TableRig : public support::Rig {
public:
    explicit TableRig(const Table& table, Changes changes = {}) : table_(table)
    {
        enter_game(table.code,
                   with(json(R"({"balance": 1000, "total_play": 0, "play_count": 7, "win_amount": 0,
            "last_win_number": 5, "history_number": [5, 0], "game_total_counter": 60, "game_counter": 35})"),
                        changes));
    }

    QString own(const QString& stem) const { return table_.prefix + stem; }
    QString info() { return text(own("info_txt")); }
    QString total() { return text(own("total_bet_txt")); }
    QString balance() { return text(table_.balance_txt); }
    void choose(int chip) { click(own(QStringLiteral("coin_%1").arg(chip))); }

    /// After this a press places a chip, also where the first one only enlarges the board.
    void approach()
    {
        if (table_.board != AmericanBoard)
            return;
        // This press is spent on enlarging the board, and the wait lets that finish before the
        // next click. It is made on every call, without a look at the board's present size.
        click("pt1");
        wait(500ms);
    }

    void stake(int chip, const QString& spot)
    {
        // Has to come first, or the press on spot would only enlarge the large table's board and
        // stake nothing.
        approach();
        choose(chip);
        click(spot);
    }

    /// Answers the round's poll, and runs on until the spin has ended.
    void play_out(const QJsonObject& reply_body)
    {
        wait_for_request("take_win");
        reply("take_win", reply_body);
        // The poll goes out 5 s before the round ends, and the spin waits for that end; without
        // this wait the frames would run out too early.
        wait(5s);
        frames(spin_frames);
    }

private:
    Table table_;
};

} // namespace quelmarin::games::roulette
