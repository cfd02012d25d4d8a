#pragma once

#include "standin/games/live_roulette/exchange/live_book.h"

namespace quelmarin::standin {

/// Timed rounds in the action dialect: "Start_game", the countdown, the result as it ends, and a pause
/// for the clients' show. A client that joins is told the whole seconds left, so its cut-off comes at
/// least five seconds before the result, and its countdown ends up to a second before it.
class ActionRoom {
public:
    /// How a game's bets are worded.
    struct BetMessage {
        const char* name;
        const char* stakes_key;
        const char* refusal; ///< The answer to bets that are not taken; null if the set has none.
    };
    static constexpr BetMessage race_set{"Bet_values", "bet_values", nullptr};
    static constexpr BetMessage andar_bahar_set{"bet_values", "play_details", "bet_failed"};

    struct Result {
        LiveBook::Payout payout;
        /// The room adds each player's `win_amount` and `total_bet`.
        QJsonObject message;
        stage::Duration pause; ///< Until the next round.
    };

    struct Rules {
        QString game_code;
        SocketRole role;
        std::chrono::seconds countdown;
        std::size_t positions;
        BetMessage bets;
        /// The history keys of "Initial_start" and "Start_game".
        std::function<QJsonObject()> histories;
        /// Decides a round, and moves the histories on.
        std::function<Result()> draw;
    };

    /// The first round begins at once, so make this the game's last member.
    ActionRoom(House& house, Rules rules);

private:
    void start_round();
    void end_round();
    void hear(Guest& guest, const net::Json& message);
    void welcome(Guest& guest) const;
    void take_bets(Guest& guest, const net::Json& message);

    Rules rules_;
    stage::Clock& clock_;
    Room& room_;
    LiveBook book_;
    stage::Timer timer_;
    stage::Duration countdown_ends_{};
};

} // namespace quelmarin::standin
