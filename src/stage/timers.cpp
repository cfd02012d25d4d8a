/*
 * Timers, frame handlers and delayed calls built on one clock. A timer's ways of starting meet in
 * a private start that ends the run before it; after that, each tick arms the next one, and
 * completion is deferred through the clock. A timer and a delayed call settle their own state
 * before a handler runs, since the handler may stop or restart them.
 */
#include "stage/timers.h"

namespace quelmarin::stage {

namespace {

/// Takes a copy, so that a handler can replace itself or destroy its owner while it runs.
void call(const Action& handler)
{
    if (const Action copy = handler)
        copy();
}

} // namespace

void Timer::start_once(Duration delay, Action on_complete)
{
    start(delay, 1, {}, std::move(on_complete));
}

void Timer::start_repeating(Duration period, Action on_tick)
{
    start(period, std::nullopt, std::move(on_tick), {});
}

void Timer::start_counted(Duration period, int count, Action on_tick, Action on_complete)
{
    start(period, count, std::move(on_tick), std::move(on_complete));
}

void Timer::stop()
{
    if (alarm_)
        clock_.cancel(*alarm_);
    alarm_.reset();
    run_.renew();
}

void Timer::start(Duration period, std::optional<int> count, Action on_tick, Action on_complete)
{
    stop();
    period_ = period;
    count_ = count;
    ticks_ = 0;
    on_tick_ = std::move(on_tick);
    on_complete_ = std::move(on_complete);
    if (count && *count <= 0)
        complete_after_handler();
    else
        arm();
}

void Timer::arm()
{
    alarm_ = clock_.set_alarm(period_, [this] { tick(); });
}

void Timer::tick()
{
    alarm_.reset();
    // Without a count this is never true, so the timer repeats. With a count of 3, ticks 1 and 2
    // arm again and tick 3 does not.
    const bool last = ++ticks_ == count_;
    if (!last)
        arm();
    // A handler that stops or restarts the timer ends this run, and its completion must then not
    // follow.
    const Lifetime::Watch same_run = run_.watch();
    call(on_tick_);
    if (last && !same_run.expired())
        complete_after_handler();
}

void Timer::complete_after_handler()
{
    clock_.defer(run_.guard([this] { call(on_complete_); }));
}

void FrameHandler::attach(Action on_frame)
{
    on_frame_ = std::move(on_frame);
    if (!ticket_)
        ticket_ = clock_.add_frame_handler([this] { call(on_frame_); });
}

void FrameHandler::detach()
{
    if (ticket_)
        clock_.remove_frame_handler(*ticket_);
    ticket_.reset();
}

void DelayedCalls::after(Duration delay, Action action)
{
    const std::uint64_t key = next_key_++;
    pending_[key] = clock_.set_alarm(delay, [this, key, action = std::move(action)] {
        // Forgotten first, so that an action that calls cancel_all() does not cancel the alarm it
        // runs from.
        pending_.erase(key);
        action();
    });
}

void DelayedCalls::cancel_all()
{
    for (const auto& [key, alarm] : pending_)
        clock_.cancel(alarm);
    pending_.clear();
}

} // namespace quelmarin::stage
