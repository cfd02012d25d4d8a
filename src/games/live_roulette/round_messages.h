#pragma once

#include "net/json.h"

/// What the server of a live table says. A message that lacks what the round needs is read as nothing.
namespace quelmarin::games::live_roulette {

/// The answer to the greeting.
struct Join {
    int seconds_gone = 0;
    std::optional<int> result; ///< If it has been drawn already.

    static std::optional<Join> read(const net::Json& message);
};

/// The round's result, with the server's record of the player's part in it.
struct Roll {
    int result = 0;
    double total_bet = 0;
    double win_amount = 0;

    static std::optional<Roll> read(const net::Json& message);
};

/// One entry for each slot of the strip, the newest last.
net::History read_history(const net::Json& message);

} // namespace quelmarin::games::live_roulette
