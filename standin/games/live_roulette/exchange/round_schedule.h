#pragma once

#include "stage/timers.h"

#include <map>

namespace quelmarin::standin {

/// The rounds of a socket game, back to back for as long as the service runs. A client that joins is
/// told whole seconds, so its countdown may run up to a second behind: leave it that much to bet in.
class RoundSchedule {
public:
    /// What happens when so many seconds of a round are gone. The step at 0 begins a round.
    using Steps = std::map<int, stage::Action>;

    /// `period` is the countdown and the pause after it together. The first round begins at once, so
    /// make this the game's last member.
    RoundSchedule(stage::Clock& clock, int period, Steps steps);

    int seconds_gone() const { return timer_.ticks() % period_; }

private:
    void run_step() const;

    int period_;
    Steps steps_;
    stage::Timer timer_;
};

} // namespace quelmarin::standin
