#include "standin/games/live_roulette/exchange/round_schedule.h"

namespace quelmarin::standin {

RoundSchedule::RoundSchedule(stage::Clock& clock, int period, Steps steps)
    : period_(period), steps_(std::move(steps)), timer_(clock)
{
    timer_.start_repeating(std::chrono::seconds(1), [this] { run_step(); });
    run_step();
}

void RoundSchedule::run_step() const
{
    if (const auto step = steps_.find(seconds_gone()); step != steps_.end())
        step->second();
}

} // namespace quelmarin::standin
