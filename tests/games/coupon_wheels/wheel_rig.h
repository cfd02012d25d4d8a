/*
 * Lets a test act as the server of one wheel game. A Game holds the names and numbers in which the
 * games differ, so the same test can run over several of them. WheelRig enters the game with a
 * default load, to which a test applies its changes, and offers the common steps of a round:
 * stake, buy and play out. The free functions build the reply bodies that those steps and the
 * tests send.
 */
#pragma once

#include "support/rig.h"

namespace quelmarin::games::coupon_wheels {

using support::granted;
using support::NetError;
using support::with;

inline constexpr int login_screen = 2;
inline constexpr int lobby_screen = 3;

struct Game {
    QString code;
    int screen;
    QString prefix;
    QString chip_prefix;
    QString balance_txt;
    // Must match the length of the game's spin, as play_out runs this many frames to reach its
    // end.
    int spin_frames;
};

inline const Game target_wheel{"G-18", 10, "fortune_", "fortune_coin_", "fortuneBalance_txt", 121};
// Differs from target_wheel in its code alone.
inline const Game target_timer{"G-26", 10, "fortune_", "fortune_coin_", "fortuneBalance_txt", 121};
inline const Game variant{"G-21", 17, "ftp_", "ftp_coin_", "ftp_Balance_txt", 121};
inline const Game digit_game{"G-22", 6, "tripple_", "tripple_fun_coin_", "winner_box.tripple_balance_txt",
                             167};
inline const std::array all_games{target_wheel, target_timer, variant, digit_game};

using Changes = std::initializer_list<std::pair<QString, QJsonValue>>;

/// A list of stakes that is 0 wherever `stakes` names nothing.
inline QJsonArray stake_list(std::size_t size, const std::map<int, double>& stakes = {})
{
    // Every index in `stakes` must be below `size`, as it is used unchecked.
    std::vector<double> list(size);
    for (const auto& [index, stake] : stakes)
        list[index] = stake;
    return net::json_array(list);
}

inline QJsonObject digit_coupon(const std::map<int, double>& triples = {})
{
    return {{"single", stake_list(10)}, {"double", stake_list(100)}, {"triple", stake_list(1000, triples)}};
}

// The lists hold one entry, so slot 0 of the history changes and the later slots keep what they
// showed. For 907 the double and the single entry are both 7. The bonus entry is 4 whatever the
// round's bonus is.
inline QJsonObject newest_in_history(int number, const QJsonObject& body)
{
    return with(body, {{"history_number", QJsonArray{number}},
                       {"history_double", QJsonArray{number % 100}},
                       {"history_single", QJsonArray{number % 10}},
                       {"history_bonus", QJsonArray{4}}});
}

inline QJsonObject result(int number, double won = 0, int bonus = 1)
{
    return newest_in_history(
        number, granted({{"win_number", number}, {"total_coupon_amount", won}, {"bonus", bonus}}));
}

inline QJsonObject prize(double balance, int number = 3)
{
    return newest_in_history(number,
                             granted({{"balance", balance}, {"last_win_number", number}, {"last_bonus", 1}}));
}

/// A client in one of the games, with the test as its server: 1000 points and 25 seconds to go.
class WheelRig : public support::Rig {
public:
    explicit WheelRig(const Game& game, Changes changes = {}) : game_(game) { enter(changes); }

    // Can be called again after leaving the game, to play a second visit with the same client.
    void enter(Changes changes = {})
    {
        QJsonObject load = support::json(R"({"balance": 1000, "total_play": 0, "play_count": 7,
            "win_amount": 0, "last_win_number": 5, "history_number": [5, 0], "history_single": [5, 0],
            "history_double": [5, 0], "game_total_counter": 60, "game_counter": 35})");
        load["coupon_details"] = digits() ? QJsonValue(digit_coupon()) : stake_list(10);
        // The changes are applied last, so they win over the defaults above.
        enter_game(game_.code, with(load, changes));
    }

    QString own(const QString& stem) const { return game_.prefix + stem; }
    QString info() { return text(own("info_txt")); }
    QString total() { return text(own("total_bet_txt")); }
    QString balance() { return text(game_.balance_txt); }
    void choose(int chip) { click(game_.chip_prefix + QString::number(chip)); }

    /// On a number of the target wheel, or on a last digit.
    void stake(int chip, int number)
    {
        choose(chip);
        // Single cells ignore clicks until a board is enlarged. The check avoids clicking the base
        // again when it already is.
        if (digits() && !visible("single_base.tripple_click"))
            click("single_base");
        click((digits() ? QStringLiteral("single_%1") : own("bet%1")).arg(number));
    }

    /// Answers the round's poll, and runs on until the spin has ended.
    void play_out(const QJsonObject& reply_body)
    {
        // The reply needs a pending request, so this first runs the round up to its poll.
        wait_for_request("take_win");
        reply("take_win", reply_body);
        wait(5s);
        frames(game_.spin_frames);
    }

    void buy()
    {
        // The coupon must reach the game's minimum, or no request goes out for the reply below.
        click(own("bet_ok_btn"));
        reply("take_buy_coupon", granted());
    }

private:
    bool digits() const { return game_.code == digit_game.code; }

    Game game_;
};

} // namespace quelmarin::games::coupon_wheels
