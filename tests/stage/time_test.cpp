/*
 * Drives timers, frame handlers, clips, tweens and sounds by a clock that the tests advance
 * themselves, so an hour passes at once and results are exact. Callbacks made by note leave their
 * words in heard, and take_heard hands over what has gathered since it was last called, so one
 * string checks both which callbacks ran and in what order. Where everything has ended, the clock
 * must have nothing due any more.
 */
#include "bare_stage.h"

#include "stage/clip.h"
#include "stage/sounds.h"
#include "stage/tweens.h"

namespace quelmarin::stage {
namespace {

using Time = BareStage;

TEST_F(Time, AStallIsCaughtUpInOrderAndWithoutDrift)
{
    int frames = 0;
    int frames_at_last_tick = 0;
    FrameHandler stepper(clock);
    Timer timer(clock);
    stepper.attach([&] { ++frames; });
    timer.start_repeating(1s, [&] { frames_at_last_tick = frames; });
    // The extra 20 ms fall short of the next frame at 30 frames a second, so the count must be
    // exactly 108000.
    clock.advance(1h + 20ms);
    EXPECT_EQ(timer.ticks(), 3600);
    EXPECT_EQ(frames, 3600 * 30);
    EXPECT_EQ(frames_at_last_tick, frames);

    stepper.detach();
    timer.stop();
    EXPECT_FALSE(clock.next_due());
}

TEST_F(Time, ACountedTimerCompletesAfterItsLastTickUnlessThatTickEndedIt)
{
    std::optional<Timer> timer(std::in_place, clock);
    timer->start_counted(50ms, 2, note("tick"), note("end"));
    clock.advance(100ms);
    EXPECT_EQ(take_heard(), "tick tick end");

    // With a count of 0 the end is still reported, but only after the function that started the
    // timer has returned.
    clock.run([&] {
        timer->start_counted(1s, 0, note("tick"), note("end"));
        heard << "started";
    });
    EXPECT_EQ(take_heard(), "started end");

    // Deferred work runs before the end would be reported, so a tick can have its own timer
    // destroyed and "end" stays unheard.
    timer->start_counted(
        1s, 1, [&] { clock.defer([&] { timer.reset(); }); }, note("end"));
    clock.advance(1s);
    EXPECT_EQ(take_heard(), "");
}

TEST_F(Time, FrameHandlersMayChangeOneAnotherDuringAFrame)
{
    FrameHandler first(clock), second(clock), third(clock);
    // The handler goes on running after its own detach. What is attached during frame 1 starts
    // with frame 2, and a second attach replaces the one before, so two frames give a single
    // "third".
    first.attach([&] {
        first.detach();
        second.detach();
        third.attach(note("third"));
        third.attach(note("third"));
        heard << "first";
    });
    second.attach(note("second"));
    clock.advance(frame_length * 2);
    EXPECT_EQ(take_heard(), "first third");
}

TEST_F(Time, AClipPlaysLoopsAndRunsItsScripts)
{
    auto& clip = root.add<Clip>("clip", {}, 4);
    clip.set_label("go", 3);
    clip.set_pose([&](int frame) { heard << QString::number(frame); });
    clip.set_script(2, [&] { clip.stop(); });
    clip.goto_and_play("go");
    clock.advance(1s);
    EXPECT_EQ(take_heard(), "1 3 4 1 2");
    EXPECT_FALSE(clock.next_due());

    clip.set_script(4, [&] { root.remove(clip); });
    clip.play();
    clock.advance(1s);
    EXPECT_EQ(take_heard(), "3 4");
}

TEST_F(Time, ATweenTurnsThroughTheWholeDifferenceAndEndsOnTime)
{
    Node& wheel = root.add("wheel");
    Tweens tweens(clock);
    tweens.start(wheel, 1010ms, {.rotation = 1010, .ease = Ease::linear, .on_complete = note("end")});
    // The wheel turns one degree per millisecond: 200 reads as 200 - 360 = -160, and the final
    // 1010 as 1010 - 1080 = -70.
    clock.advance(200ms);
    EXPECT_NEAR(wheel.rotation(), -160, 1e-9);
    clock.advance(810ms);
    EXPECT_EQ(wheel.rotation(), -70);
    EXPECT_EQ(take_heard(), "end");
    EXPECT_FALSE(clock.next_due());
}

TEST_F(Time, ATweenReplacesOnlyThoseOfItsPropertiesAndDiesWithItsNode)
{
    Node& node = root.add("node");
    Tweens tweens(clock);
    tweens.start(node, 1s, {.x = 100, .on_complete = note("replaced")});
    tweens.start(node, 1s, {.y = 100, .on_complete = note("y")});
    tweens.start(node, 1s, {.x = 0, .ease = Ease::linear, .delay = 500ms, .on_complete = note("x")});
    // The first tween of x keeps running through the delay and has brought x to 75 by 500 ms. The
    // linear one then starts from there and is half way to 0 at 1 s, which gives 37.5.
    clock.advance(1s);
    EXPECT_EQ(node.position(), QPointF(37.5, 100));

    tweens.cancel(node);
    clock.advance(1s);
    EXPECT_EQ(node.x(), 37.5);

    tweens.start(node, 1s, {.x = 5, .on_complete = note("removed")});
    root.remove(node);
    clock.advance(1s);
    EXPECT_EQ(take_heard(), "y");
}

TEST_F(Time, ASoundReportsOnlyItsNaturalEnd)
{
    const Sound sound{"sfx_result"};
    const Duration length = length_of(sound);
    ASSERT_GT(length, 0s);

    Sounds sounds(clock, ports.sound);
    sounds.loop(sound, 2, note("looped"));
    sounds.play(sound, note("once"));
    sounds.stop(sounds.play(sound, note("stopped")));
    clock.advance(length);
    EXPECT_EQ(take_heard(), "once");
    clock.advance(length);
    EXPECT_EQ(take_heard(), "looped");

    sounds.play(sound, note("silenced"));
    sounds.stop_all();
    EXPECT_TRUE(ports.sound.audible().isEmpty());
    EXPECT_FALSE(clock.next_due());
}

} // namespace
} // namespace quelmarin::stage
