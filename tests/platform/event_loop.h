#pragma once

#include "platform/qt/pump.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <map>

namespace quelmarin::platform {

using namespace std::chrono_literals;

/// Runs the event loop until `done` holds. False if `limit` passed first.
inline bool run_until(const std::function<bool()>& done, std::chrono::milliseconds limit = 20s)
{
    QEventLoop loop;
    QTimer poll;
    const QDeadlineTimer deadline(limit);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (done() || deadline.hasExpired())
            loop.quit();
    });
    poll.start(1ms);
    loop.exec();
    return done();
}

inline void run_for(std::chrono::milliseconds span)
{
    run_until([] { return false; }, span);
}

/// The least that a pump can drive.
struct AlarmClock final : Clocked {
    void advance_to(Duration time) override
    {
        ++feeds;
        while (!alarms.empty() && alarms.begin()->first <= time) {
            auto alarm = alarms.extract(alarms.begin());
            now = alarm.key();
            alarm.mapped()();
        }
        now = time;
    }
    std::optional<Duration> next_due() const override
    {
        return alarms.empty() ? std::nullopt : std::optional(alarms.begin()->first);
    }
    void set(Duration delay, std::function<void()> action) { alarms.emplace(now + delay, std::move(action)); }

    Duration now{};
    int feeds = 0;
    std::multimap<Duration, std::function<void()>> alarms;
};

} // namespace quelmarin::platform
