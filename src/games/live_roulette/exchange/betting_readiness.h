#pragma once

#include "session/global.h"

namespace quelmarin::games {

/// The round's clock comes over the socket and the balance over HTTP, in either order. Betting may
/// open once both are in, while enough of the round is left.
class BettingReadiness {
public:
    /// The seconds left with which betting may open, both ends included.
    struct Window {
        int least = 0;
        int most = std::numeric_limits<int>::max();
    };

    /// Starts with both flags clear: what an earlier game heard does not count.
    BettingReadiness(session::global& record, Window window) : sfs_global_(record), window_(window)
    {
        clear();
    }

    /// The join message or a new round's has come. The other flag is set by `port_init`.
    void round_received() { sfs_global_.sfs_data_received = true; }
    /// The next opening needs a round message and a balance of its own.
    void clear() { sfs_global_.sfs_data_received = sfs_global_.sfs_backend_received = false; }

    bool both_received() const { return sfs_global_.sfs_data_received && sfs_global_.sfs_backend_received; }
    bool may_open(int seconds_left) const
    {
        return both_received() && seconds_left >= window_.least && seconds_left <= window_.most;
    }

private:
    session::global& sfs_global_;
    Window window_;
};

} // namespace quelmarin::games
