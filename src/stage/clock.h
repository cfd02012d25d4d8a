#pragma once

#include "platform/program.h"

#include <chrono>
#include <deque>
#include <functional>
#include <map>

namespace quelmarin {
using namespace std::chrono_literals;
} // namespace quelmarin

namespace quelmarin::stage {

using Duration = platform::Duration;
using Action = std::function<void()>;

inline constexpr int frame_rate = 30;
inline constexpr Duration frame_length = Duration{1s} / frame_rate;

/// The one source of time. It moves only when it is fed, so a run replays exactly. Screens use it
/// through the owners in timers.h, which cancel what they started when they go.
class Clock final : public platform::Clocked {
public:
    Clock() = default;
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    Duration now() const { return now_; }
    void advance(Duration span) { advance_to(now_ + span); }
    void advance_to(Duration time) override;
    std::optional<Duration> next_due() const override;

    /// Runs one handler, then whatever it deferred. Everything that enters from outside comes
    /// through here.
    void run(const Action& handler);
    /// Runs `action` as soon as the running handler has returned; at once if none runs.
    void defer(Action action);

    /// Alarms of one instant run in the order in which they were set, after that instant's frame.
    using Alarm = std::pair<Duration, std::uint64_t>;
    Alarm set_alarm(Duration delay, Action action);
    void cancel(Alarm alarm) { alarms_.erase(alarm); }

    /// A handler that is added during a frame first runs in the next one.
    using FrameTicket = std::uint64_t;
    FrameTicket add_frame_handler(Action action);
    void remove_frame_handler(FrameTicket ticket) { frame_handlers_.erase(ticket); }

private:
    Duration next_frame() const { return (now_ / frame_length + 1) * frame_length; }
    void run_frame();

    Duration now_{};
    std::uint64_t next_serial_ = 1;
    std::map<Alarm, Action> alarms_;
    std::map<FrameTicket, Action> frame_handlers_;
    std::deque<Action> deferred_;
    bool in_handler_ = false;
};

} // namespace quelmarin::stage
