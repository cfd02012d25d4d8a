/*
 * Sets up a client that is already inside one of the two draw games and builds the replies its
 * tests feed it. DrawRig enters the game on construction and turns short names into the prefixed
 * names of that game, so one test body can serve both twins. The reply builders give a consistent
 * default round, and a test overrides the fields it cares about using `with`.
 */
#pragma once

#include "support/rig.h"

#include <gmock/gmock.h>

namespace quelmarin::games::draw {

using namespace support;

inline constexpr int login_screen = 2;
inline constexpr int lobby_screen = 3;

// What tells the two games apart: the `game_code` they send, the start of their own nodes' names
// and the screen they open on.
struct Twin {
    QString code;
    QString prefix;
    int screen;
};

inline const Twin rizuvizu_twin{"G-9", "rizuvizu", 14};
inline const Twin duzud_twin{"G-10", "duzud", 15};

// The service counts seconds gone, not left: 29 left is sent as a `game_counter` of 31. The last
// number, 4, reads as 5 on the board.
inline QJsonObject load_reply(int seconds_left)
{
    return with(json(R"({"balance": 1000, "last_win_number": 4, "play_count": 77, "next_drawtime": "12:01",
                         "history_number": [4, 11], "history_bonus": [1, 3], "history_time": ["12:00", "11:59"],
                         "game_total_counter": 60})"),
                {{"game_counter", 60 - seconds_left}});
}

// `position` counts from 0, so outcome(1) is number 2 on the board. The history holds just this
// result and the draw id moves on from 77 to 78.
inline QJsonObject outcome(int position, double won = 0, double bonus = 1)
{
    return granted({{"balance", 2000},
                    {"win_number", position},
                    {"play_count", 78},
                    {"next_coupon_time", "12:02"},
                    {"bonus", bonus},
                    {"total_coupon_amount", won},
                    {"history_number", QJsonArray{position}},
                    {"history_time", QJsonArray{"12:01"}},
                    {"history_bonus", QJsonArray{bonus}}});
}

// A ticket still waiting for its draw, so its winning number is null. The purchase time carries a
// trailing word that the list is expected to drop.
inline QJsonObject ticket(const QString& code)
{
    return with(json(R"({"play_count": 78, "credit_before_play": 1000.5, "play_amount": 15, "win_amount": 0,
                         "coupon_profit": 15, "credit_after_claim": 985.5, "status": "PENDING", "bonus": 1,
                         "win_number": null, "coupon_time": "2026-06-15 12:01:00",
                         "coupon_buy_time": "2026-06-14 12:00:07 PM extra"})"),
                {{"coupon_code", code}});
}

inline QJsonObject ticket_list(const QJsonArray& tickets, int page = 1, int pages = 1, int count = 1)
{
    return granted(
        {{"data", tickets}, {"current_page", page}, {"total_pages", pages}, {"total_summary_act", count}});
}

/// A rig inside one of the two games.
class DrawRig : public Rig {
public:
    explicit DrawRig(const Twin& twin = rizuvizu_twin, int seconds_left = 29) : twin_(twin)
    {
        // Enters with a known clock; a test reaches any stage of the draw by choosing
        // `seconds_left`.
        enter_game(twin.code, load_reply(seconds_left));
    }
    DrawRig(const Twin& twin, RigOptions options) : Rig(std::move(options)), twin_(twin)
    {
        enter_game(twin.code);
    }

    QString own(const QString& stem) const { return twin_.prefix + '_' + stem; }
    // Takes the number on the board, 1 to 12, one more than the index in a reply: position(2)
    // gives "rizuvizu_bet2".
    QString position(int number) const { return own("bet" + QString::number(number)); }
    QString message() { return text(own("info_txt")); }
    bool in_game() const { return screen() == twin_.screen; }

    void open_panel() { click(own("info_btn")); }
    /// Opens the panel on one ticket, and selects that.
    void select_a_ticket()
    {
        open_panel();
        // Opening the panel has already asked for the list, so the reply has a request to answer.
        reply("player_datas", ticket_list({ticket("T1")}));
        click("item_info_history");
    }
    stage::Node& row(const QString& page, std::size_t index)
    {
        // Looked up afresh on every call and throws if the list is shorter. Do not hold the
        // reference across a reply that refills the list.
        return *node(page + ".Item_List").children().at(index);
    }
    // Rows are hit by a point inside them, since a click by name cannot say which row is meant.
    void click_row(std::size_t index) { click(row("info_gamehistory", index).to_stage({100, 20})); }

private:
    Twin twin_;
};

} // namespace quelmarin::games::draw
