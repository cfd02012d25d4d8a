#include "platform/qt/pump.h"

#include <algorithm>

namespace quelmarin::platform::qt {

using namespace std::chrono_literals;

Pump::Pump(Clocked& program, Duration catch_up) : program_(program), catch_up_(catch_up)
{
    since_start_.start();
    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&alarm_, &QTimer::timeout, [this] { deliver([] {}); });
    // For whatever the program starts before the event loop runs.
    alarm_.start(0ms);
}

void Pump::deliver(const std::function<void()>& event)
{
    // Qt may report something from inside a call that the program made; time stands still then.
    if (delivering_) {
        event();
        return;
    }
    delivering_ = true;
    catch_up();
    event();
    delivering_ = false;

    set_alarm();
    if (on_rest)
        on_rest();
}

Duration Pump::now() const
{
    return std::chrono::floor<Duration>(std::chrono::microseconds{since_start_.nsecsElapsed() / 1000}) -
           skipped_;
}

void Pump::catch_up()
{
    if (const auto due = program_.next_due())
        skipped_ += std::max(now() - *due - catch_up_, Duration::zero());
    program_.advance_to(now());
}

void Pump::set_alarm()
{
    // A timer's interval is an int of milliseconds; waking early does no harm.
    constexpr Duration longest_sleep = 24h;

    if (const auto due = program_.next_due()) {
        const Duration sleep = std::clamp(*due - now(), Duration::zero(), longest_sleep);
        alarm_.start(std::chrono::ceil<std::chrono::milliseconds>(sleep));
    } else {
        alarm_.stop();
    }
}

} // namespace quelmarin::platform::qt
