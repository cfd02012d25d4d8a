/*
 * Moves time from one due instant to the next, running frames and alarms on the way. Handlers pass
 * through run(), which holds deferred actions back until the outermost handler has returned.
 */
#include "stage/clock.h"

#include <algorithm>

namespace quelmarin::stage {

void Clock::advance_to(Duration time)
{
    for (auto due = next_due(); due && *due <= time; due = next_due()) {
        // Worked out before `now_` moves, because next_frame() counts from `now_` and would then
        // name the following frame. An alarm due at the same instant waits for the next turn of
        // the loop.
        const bool frame_is_due = !frame_handlers_.empty() && *due == next_frame();
        now_ = *due;
        if (frame_is_due)
            run_frame();
        else
            run(alarms_.extract(alarms_.begin()).mapped());
    }
    now_ = std::max(now_, time);
}

std::optional<Duration> Clock::next_due() const
{
    std::optional<Duration> due;
    if (!alarms_.empty())
        due = alarms_.begin()->first.first;
    if (!frame_handlers_.empty())
        due = std::min(due.value_or(Duration::max()), next_frame());
    return due;
}

void Clock::run(const Action& handler)
{
    // A nested call leaves the queue to the outer one.
    if (in_handler_) {
        handler();
        return;
    }
    in_handler_ = true;
    handler();
    while (!deferred_.empty()) {
        // Taken off the queue first; whatever it defers in turn is run by this same loop.
        const Action action = std::move(deferred_.front());
        deferred_.pop_front();
        action();
    }
    in_handler_ = false;
}

void Clock::defer(Action action)
{
    if (in_handler_)
        deferred_.push_back(std::move(action));
    else
        run(action);
}

Clock::Alarm Clock::set_alarm(Duration delay, Action action)
{
    const Alarm alarm{now_ + std::max(delay, Duration::zero()), next_serial_++};
    alarms_.emplace(alarm, std::move(action));
    return alarm;
}

Clock::FrameTicket Clock::add_frame_handler(Action action)
{
    frame_handlers_.emplace(next_serial_, std::move(action));
    return next_serial_++;
}

void Clock::run_frame()
{
    // Each step is looked up afresh, because a handler may add and remove others, and itself.
    const FrameTicket first_new = next_serial_;
    auto next = frame_handlers_.begin();
    while (next != frame_handlers_.end() && next->first < first_new) {
        // Copied, because the handler may remove its own entry while it runs.
        const auto [ticket, handler] = *next;
        run(handler);
        next = frame_handlers_.upper_bound(ticket);
    }
}

} // namespace quelmarin::stage
