#pragma once

#include "stage/clock.h"
#include "stage/lifetime.h"

#include <optional>

/// Each of these stops when it is destroyed, and may be stopped or restarted by its own handler.
namespace quelmarin::stage {

/// Starting a running timer replaces its handlers and begins a full period.
class Timer {
public:
    explicit Timer(Clock& clock) : clock_(clock) {}
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { stop(); }

    void start_once(Duration delay, Action on_complete);
    void start_repeating(Duration period, Action on_tick);
    /// `on_complete` follows right after the last tick. With a count of 0 or less there is no tick,
    /// and it follows right after the running handler. Either handler may be empty.
    void start_counted(Duration period, int count, Action on_tick, Action on_complete);
    void stop();

    bool running() const { return alarm_.has_value(); }
    /// Ticks since the start, the running one included.
    int ticks() const { return ticks_; }

private:
    void start(Duration period, std::optional<int> count, Action on_tick, Action on_complete);
    void arm();
    void tick();
    void complete_after_handler();

    Clock& clock_;
    std::optional<Clock::Alarm> alarm_;
    Duration period_{};
    std::optional<int> count_;
    int ticks_ = 0;
    Action on_tick_;
    Action on_complete_;
    Lifetime run_; ///< Ends when the timer is stopped or restarted.
};

/// Runs once per frame while attached.
class FrameHandler {
public:
    explicit FrameHandler(Clock& clock) : clock_(clock) {}
    FrameHandler(const FrameHandler&) = delete;
    FrameHandler& operator=(const FrameHandler&) = delete;
    ~FrameHandler() { detach(); }

    /// Replaces the handler attached before, so a step never runs twice in a frame.
    void attach(Action on_frame);
    void detach();
    bool attached() const { return ticket_.has_value(); }

private:
    Clock& clock_;
    std::optional<Clock::FrameTicket> ticket_;
    Action on_frame_;
};

/// Any number of one-shot calls that need no name of their own.
class DelayedCalls {
public:
    explicit DelayedCalls(Clock& clock) : clock_(clock) {}
    DelayedCalls(const DelayedCalls&) = delete;
    DelayedCalls& operator=(const DelayedCalls&) = delete;
    ~DelayedCalls() { cancel_all(); }

    void after(Duration delay, Action action);
    void cancel_all();

private:
    Clock& clock_;
    std::map<std::uint64_t, Clock::Alarm> pending_;
    std::uint64_t next_key_ = 0;
};

} // namespace quelmarin::stage
