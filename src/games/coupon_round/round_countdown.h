#pragma once

#include "session/visit.h"

namespace quelmarin::games {

/// The clock of the coupon and draw games: rounds back to back, one tick a second. It keeps
/// `time_left` and `time_remaining` of the session record, and counts the rounds, so that what belongs
/// to one round can be told from what belongs to another.
class RoundCountdown {
public:
    struct Handlers {
        std::function<void(int seconds_left)> on_tick;
        /// Right after the tick that showed 0, while `round()` still names the round that ends. The next
        /// round's countdown starts when it returns.
        stage::Action on_round_end;
    };

    /// Starts with the seconds that the load left. If there are none, the round ends right after the
    /// screen's set-up step.
    RoundCountdown(session::Visit& visit, Handlers handlers);

    /// Starts over with `seconds` to go; with none, the round ends right after the running handler.
    void restart(int seconds);
    /// Seconds to go in the running countdown. From a round's end until the next round's first tick
    /// `time_remaining` still reads 0, while the whole new round lies ahead.
    int seconds_left() const { return sfs_global_.time_left - game_timer_.ticks(); }
    /// The running round: 0 for the one that the load found running, one more at each round's end. A
    /// restart moves the clock within the round.
    int round() const { return round_; }

private:
    void tick();
    void end_round();

    session::global& sfs_global_;
    Handlers handlers_;
    stage::Timer game_timer_;
    int round_ = 0;
};

} // namespace quelmarin::games
