#pragma once

#include "games/failure.h"
#include "session/visit.h"

#include <span>

namespace quelmarin::games {

/// The exchange of the instant games: one request for each spin, answered with its whole outcome.
class InstantSpinFlow {
public:
    struct Game {
        QString code;
        int highest_result = 0;
        /// Above 0, the reply also names the spin's multiplier, and those of the history.
        int highest_bonus = 0;
    };

    struct Handlers {
        /// The session record holds the reply's balance, play count, result (`winNo`), win and history,
        /// and its multipliers if the game has them. Showing them is up to the game.
        stage::Action on_result;
        /// The session record is as it was.
        OnFailure on_failure;
    };

    InstantSpinFlow(session::Visit& visit, Game game, Handlers handlers);

    /// The stakes are off the balance already. `win_values` is sent unless it is empty.
    void smart_buy(std::span<const double> bet_values, std::span<const double> win_values = {});

private:
    /// False, and nothing changes, if something is missing or out of range.
    bool take_outcome(const net::Json& reply);

    session::Visit& visit_;
    Game game_;
    Handlers handlers_;
};

} // namespace quelmarin::games
