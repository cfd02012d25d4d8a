#pragma once

#include "standin/house.h"

namespace quelmarin::standin {

/// The money side of a socket game: it answers `smart_init` and `port_init`, and holds the stakes of
/// the running round. A round is played out even if the player has left.
class LiveBook {
public:
    /// What stakes return on the round's result.
    using Payout = std::function<double(const Stakes&)>;

    struct Outcome {
        double total_bet = 0;
        double win = 0;
    };

    LiveBook(House& house, const QString& game_code);
    LiveBook(const LiveBook&) = delete;
    LiveBook& operator=(const LiveBook&) = delete;

    /// Forgets the last round and takes bets from now on.
    void open_round();
    /// Takes the stakes off the balance. False, and nothing changes, if the round is closed, the player
    /// has stakes in it already, or they are not covered.
    bool take(Account& account, Stakes stakes);
    /// Closes the round and pays its wins.
    void settle(const Payout& payout);
    /// Of the round last settled; zeros for a player who had no stake in it.
    Outcome outcome_of(const Account& account) const;

private:
    struct Bet {
        Account* account;
        Stakes stakes;
        Outcome outcome;
    };

    std::map<int, Bet> bets_;        ///< By player id.
    std::map<int, int> play_counts_; ///< The same.
    bool open_ = false;
};

} // namespace quelmarin::standin
