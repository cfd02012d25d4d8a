#include "event_loop.h"

#include <gtest/gtest.h>

#include <thread>

namespace quelmarin::platform {
namespace {

void tick_every(AlarmClock& clock, Duration period, int& ticks)
{
    clock.set(period, [&clock, period, &ticks] {
        ++ticks;
        tick_every(clock, period, ticks);
    });
}

TEST(Pump, SleepsUntilSomethingIsDueAndTimesEventsFromThePresent)
{
    AlarmClock clock;
    qt::Pump pump(clock, 10ms);
    run_for(100ms);
    EXPECT_EQ(clock.feeds, 1);

    bool rang = false;
    pump.deliver([&] {
        EXPECT_GE(clock.now, 100ms);
        clock.set(50ms, [&] { rang = true; });
    });
    EXPECT_TRUE(run_until([&] { return rang; }));
    EXPECT_LE(clock.feeds, 4);
}

TEST(Pump, MakesUpForAStall)
{
    AlarmClock clock;
    int ticks = 0;
    tick_every(clock, 10ms, ticks);
    qt::Pump pump(clock);

    std::this_thread::sleep_for(200ms);
    pump.deliver([&] { EXPECT_GE(ticks, 20); });
}

TEST(Pump, SkipsWhatAStallLastedBeyondItsLimit)
{
    AlarmClock clock;
    int ticks = 0;
    tick_every(clock, 100ms, ticks);
    qt::Pump pump(clock, 100ms);

    std::this_thread::sleep_for(600ms);
    pump.deliver([&] { EXPECT_LE(ticks, 3); });
    EXPECT_TRUE(run_until([&] { return ticks >= 4; }));
}

} // namespace
} // namespace quelmarin::platform
