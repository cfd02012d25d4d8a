#include "games/live_roulette/round_messages.h"

#include "games/live_roulette/view/history_strip.h"
#include "games/roulette_boards/board.h"

#include <algorithm>
#include <cmath>

namespace quelmarin::games::live_roulette {

namespace {

constexpr int not_drawn = -1;
constexpr double empty_slot = 50;
/// Far beyond any round, and safe to count with.
constexpr double longest_time = 1e6;

} // namespace

std::optional<Join> Join::read(const net::Json& message)
{
    // Despite its name, this is the time that has passed.
    const auto time = message["time_left"].unquoted().number();
    const auto result = message["roll_no"].unquoted().integer(not_drawn, roulette::highest_number);
    if (!time || !result)
        return std::nullopt;
    // Whole seconds, or no tick would ever meet the close of bets.
    return Join{static_cast<int>(std::floor(std::clamp(*time, -longest_time, longest_time))),
                *result == not_drawn ? std::nullopt : result};
}

std::optional<Roll> Roll::read(const net::Json& message)
{
    const auto result = message["numb"].unquoted().integer(0, roulette::highest_number);
    if (!result)
        return std::nullopt;
    // These two only go into the summary. Dropping the result for them would announce a refund of a
    // round that the server has played.
    return Roll{*result, message["total_bet"].number().value_or(0),
                message["win_amount"].number().value_or(0)};
}

net::History read_history(const net::Json& message)
{
    net::History history = message["history"].history();
    history.resize(HistoryStrip::slot_count);
    std::ranges::replace(history, std::optional(empty_slot), std::optional<double>());
    return history;
}

} // namespace quelmarin::games::live_roulette
