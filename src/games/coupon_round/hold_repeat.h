#pragma once

#include "stage/stage.h"
#include "stage/timers.h"

namespace quelmarin::games {

/// Repeats a press while the button is held. A release anywhere ends it, on the stage or off it, so
/// nothing is ever staked with no button down. A screen has one at most.
class HoldRepeat {
public:
    HoldRepeat(stage::Stage& stage, stage::Duration period)
        : everywhere_(stage.root()), period_(period), timer_(stage.clock())
    {
        everywhere_.on_release = [this] { stop(); };
    }
    HoldRepeat(const HoldRepeat&) = delete;
    HoldRepeat& operator=(const HoldRepeat&) = delete;
    ~HoldRepeat() { everywhere_.on_release = nullptr; }

    /// Replaces a running repeat. The first call comes one period later.
    void start(stage::Action repeat) { timer_.start_repeating(period_, std::move(repeat)); }
    void stop() { timer_.stop(); }

private:
    stage::Node& everywhere_;
    stage::Duration period_;
    stage::Timer timer_;
};

} // namespace quelmarin::games
