#pragma once

#include "session/global.h"

#include <limits>

namespace quelmarin::games {

/// Where a socket game's round stands, and which round it is. A round's clock comes over the socket and
/// the balance over HTTP, in either order; betting opens once both of this round are in, while enough
/// of it is left. Nothing else touches the two flags of the session record that say which are in, but
/// `port_init`, which sets the balance's.
///
///     waiting --opened--> betting --close of bets--> closed --countdown's end--> in play --shown--> result
///        |                   |                                                   ^
///        +-------------------+------ countdown's end, with no close of bets -----+
///
/// Bets close from waiting too, in a round whose betting never opened. A new round's message leads
/// back to waiting from anywhere but betting, where it only restarts the countdown.
class RoundPhase {
public:
    enum class Phase {
        waiting, ///< For a round's message, or for the balance with a countdown running.
        betting,
        closed,  ///< The bets are closed, and the countdown runs on.
        in_play, ///< The countdown has ended: the result is awaited, or being shown.
        result,  ///< Shown. The next round's message is awaited.
    };

    /// The seconds left with which betting may open, both ends included.
    struct Window {
        int least = 0;
        int most = std::numeric_limits<int>::max();
    };

    /// When a round's message and balance stop counting for the next opening.
    enum class Clearing {
        at_close,   ///< When betting closes, and when bets close without it having opened.
        at_opening, ///< When betting opens; and when it closes, for a balance that came meanwhile.
    };

    /// Both flags start clear: what an earlier game heard does not count.
    RoundPhase(session::global& record, Window window, Clearing clearing);

    Phase phase() const { return phase_; }
    /// Counted from 1, the first round of the visit; 0 until a round is known.
    int round() const { return round_; }
    bool open() const { return phase_ == Phase::betting; }

    /// The server answers the greeting once. A copy of that answer that comes once its round's bets
    /// have closed or its countdown has run out, and before a new round begins, would count that round
    /// down again, close its bets a second time and forget its result: it is dropped whole.
    bool takes_join() const { return phase_ == Phase::waiting || phase_ == Phase::betting; }

    /// A join or a new round's message has come. The balance's flag is set by `port_init`.
    void heard();
    /// A countdown begins. A new round's message begins a round of its own, and a join counts down the
    /// round that runs; either of them only restarts the countdown of a round whose betting is open,
    /// which stays open with its stakes.
    void counting_down(bool new_round);
    bool both_received() const;
    bool may_open(int seconds_left) const;
    void opened();
    /// The close of bets. Tells whether betting was open, that is, whether the stakes on the table are
    /// this round's.
    bool close_bets();
    /// The countdown has run out. Tells whether betting was still open: a countdown that began too
    /// late for its close of bets ends betting here, and nothing has been sent.
    bool countdown_ended();
    /// The result of `round` has been shown. A round that began meanwhile goes on.
    void result_shown(int round);
    /// The round has been reset: its message and its balance no longer count.
    void reset_round() { clear(); }
    /// Nothing opens any more; what was heard stays as it is.
    void halt() { phase_ = Phase::result; }
    /// Halts, and forgets what was heard: a balance that is still on its way opens nothing.
    void stop();

private:
    void clear();
    void betting_ends(bool was_open);

    session::global& sfs_global_;
    Window window_;
    Clearing clearing_;
    Phase phase_ = Phase::waiting;
    int round_ = 0;
};

} // namespace quelmarin::games
