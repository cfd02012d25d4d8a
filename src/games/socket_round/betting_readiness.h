#pragma once

#include "session/global.h"

#include <utility>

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
    /// Betting opens once a round. A second opening would sweep the stakes off the table, though
    /// they are already taken off the balance, and the round's cut-off would then send nothing.
    bool may_open(int seconds_left) const
    {
        return !open_ && both_received() && seconds_left >= window_.least && seconds_left <= window_.most;
    }
    /// Betting has opened.
    void opened() { open_ = true; }
    /// Betting has closed, or the close of bets has come without it having opened. Tells whether it
    /// was open, that is, whether the stakes on the table are this round's.
    bool closed()
    {
        run_out_ = true;
        return std::exchange(open_, false);
    }
    bool open() const { return open_; }

    /// A countdown has begun.
    void counting_down() { run_out_ = false; }
    /// The countdown has run out, and its round goes on to its result.
    void countdown_ended() { run_out_ = true; }
    /// The server answers the greeting once. A join that comes after its round's bets have closed or
    /// its countdown has run out, and before a new countdown begins, is a late copy: its round is the
    /// one whose result is coming or being shown, and taking it would count that round down again,
    /// close its bets a second time and forget its result. Such a join is dropped whole.
    bool takes_join() const { return !run_out_; }

private:
    session::global& sfs_global_;
    Window window_;
    bool open_ = false;
    bool run_out_ = false;
};

} // namespace quelmarin::games
