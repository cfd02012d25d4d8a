/*
 * Turns the server's JSON into digits, times and results, and the session record into the JSON and
 * the address that the game sends. The readers check ranges and return nothing when a needed value
 * fails, so a caller has to be ready for an empty answer. `store_histories` is the exception: it
 * writes straight into the record. `bet_record` takes its total from the record and its stakes
 * from the board, so both must describe the same bets when it is called.
 */
#include "games/wheel_card_race/double_chance/messages.h"

#include "net/numbers.h"

#include <algorithm>

namespace quelmarin::games::double_chance {
namespace {

/// Far beyond any round, and safe to count with.
constexpr double longest_time = 1e6;

// One digit outside 0 to 9 discards the pair, so half a result never passes for a number.
std::optional<Digits> read_digits(const net::Json& bahar_value, const net::Json& andar_value)
{
    const auto tens = bahar_value.integer(0, digit_count - 1);
    const auto units = andar_value.integer(0, digit_count - 1);
    if (!tens || !units)
        return std::nullopt;
    return Digits{*tens, *units};
}

} // namespace

// 12.7 becomes 12 and -3 becomes 0. The clamp has to come before the cast, because casting a
// double beyond the range of int is undefined.
std::optional<int> read_time_left(const net::Json& message)
{
    const auto time = message["time_left"].number();
    if (!time)
        return std::nullopt;
    // Whole seconds, or no tick would ever meet the cut-off.
    return static_cast<int>(std::clamp(*time, 0.0, longest_time));
}

std::optional<Digits> read_last_digits(const net::Json& message)
{
    return read_digits(message["last_baharValue"], message["last_andharValue"]);
}

void store_histories(const net::Json& message, session::global& record)
{
    record.history_andar = message["historyA"].history();
    record.history_bahar = message["historyB"].history();
    record.history_doubles = message["historyD"].history();
}

std::optional<Result> Result::read(const net::Json& message)
{
    const auto digits = read_digits(message["baharValue"], message["andharValue"]);
    const auto winamount = message["winamount"].amount();
    const net::Json bonus = message["doubleBonus"];
    if (!digits || !winamount || bonus.missing())
        return std::nullopt;
    // A bonus that is present but not a whole number from 0 to 4 counts as none, and the digits
    // and the win still stand.
    return Result{*digits, bonus.integer(0, highest_bonus).value_or(0), *winamount};
}

QJsonObject greeting(const session::global& record)
{
    return {{"game_key", record.game_key},
            {"uid", record.player_id},
            {"agent_id", record.game_agent},
            {"stock_id", record.game_stockey},
            {"current_balance", record.player_credit},
            {"dev", record.game_type}};
}

QString bet_post_url(const session::global& record)
{
    return "http://" + record.sfs_server + ":" + net::plain(record.sfs_dbl_exprs_port) + "/index";
}

QJsonObject bet_record(const session::global& record, std::span<const double> board)
{
    QJsonObject values{{"hello", "values"},
                       {"total_bet", record.total_bet},
                       {"uniqid", record.game_count},
                       {"current_balance", record.player_credit},
                       {"game_key", record.game_key}};
    if (record.total_bet > 0) {
        values["andar_betvalues"] = net::json_array(andar.of(board));
        values["bahar_betvalues"] = net::json_array(bahar.of(board));
        values["double_betvalues"] = net::json_array(doubles.of(board));
        values["win_values"] = net::json_array(win_values(board));
    }
    return values;
}

} // namespace quelmarin::games::double_chance
