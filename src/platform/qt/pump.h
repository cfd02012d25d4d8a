#pragma once

#include "platform/program.h"

#include <QElapsedTimer>
#include <QTimer>

#include <functional>

namespace quelmarin::platform::qt {

/// Feeds a program with monotonic time, and sleeps while it has nothing due.
class Pump {
public:
    /// Longer than any round, yet made up for in the blink of an eye.
    static constexpr Duration default_catch_up = std::chrono::minutes{2};

    /// A stall is made up for exactly, up to `catch_up`. What it lasted beyond that is skipped, so
    /// that the program does not hang while it replays hours.
    explicit Pump(Clocked& program, Duration catch_up = default_catch_up);

    /// Brings the program up to the present and hands it an event. Everything that enters from
    /// outside comes through here, or what it starts would be timed from a moment long past.
    void deliver(const std::function<void()>& event);

    /// Runs each time the program has come to rest.
    std::function<void()> on_rest;

private:
    Duration now() const;
    void catch_up();
    void set_alarm();

    Clocked& program_;
    Duration catch_up_;
    Duration skipped_{};
    QElapsedTimer since_start_;
    QTimer alarm_;
    bool delivering_ = false;
};

} // namespace quelmarin::platform::qt
