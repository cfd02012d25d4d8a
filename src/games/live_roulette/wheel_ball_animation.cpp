/*
 * Runs a spin from the first step to the announced result, and moves the winning chips away.
 * `step_` carries one of two actions: the idle turning of the wheel, or ballMoves while a spin
 * lasts. rotateBall_fn starts the spin, ballMoves advances it until the motion ends, then shows
 * the number, calls on_stop and returns to idling. halt ends all of this, the idle turning
 * included.
 */
#include "games/live_roulette/wheel_ball_animation.h"

#include "net/numbers.h"

namespace quelmarin::games::live_roulette {

namespace {

using namespace std::chrono_literals;

constexpr stage::Sound wheelSound{"roul_wheel_start"};
constexpr stage::Sound wheelEnd{"roul_ending"};
constexpr double result_wheel_speed = 4;
constexpr QPointF chips_destination{0, 400};
constexpr auto chips_flight = 2s;

} // namespace

WheelBallAnimation::WheelBallAnimation(session::Visit& visit, TableView& view)
    : visit_(visit), view_(view), step_(visit.clock)
{
    idle();
}

void WheelBallAnimation::idle()
{
    step_.attach([this] { view_.wheel.show_pose(motion_.Wheel_Rotation()); });
}

void WheelBallAnimation::rotateBall_fn(int result, stage::Action on_stop)
{
    visit_.sounds.stop_all();
    visit_.sounds.play(wheelSound);
    motion_.Spin_Wheel(result);
    step_.attach([this, result, on_stop = std::move(on_stop)] { ballMoves(result, on_stop); });

    // The starting pose is set before the ball is shown, so that it does not appear where the last
    // spin left it.
    view_.wheel.show_pose(motion_.pose());
    view_.wheel.Ball.show();
    view_.wheel2.ball.hide();
    view_.wheel2.show();
    view_.clear_result_number();
    view_.tip.hide();
}

void WheelBallAnimation::ballMoves(int result, const stage::Action& on_stop)
{
    view_.wheel.show_pose(motion_.ballMoves());
    // This turning is for show and knows nothing of the result; show_number sets the final
    // rotation outright.
    view_.wheel2.wclip.set_rotation(view_.wheel2.wclip.rotation() + result_wheel_speed);
    if (motion_.spinning())
        return;
    show_number(result);
    // on_stop belongs to the action in `step_`, which idle() exchanges, so it has to run first. A
    // spin started inside it would lose its step to idle().
    on_stop();
    idle();
}

void WheelBallAnimation::show_number(int result)
{
    visit_.sounds.stop_all();
    visit_.sounds.play(wheelEnd);
    const std::string announcement = "am_snd_" + std::to_string(result);
    // The pointer is valid only while `announcement` lives, so the string needs a name of its own.
    // For 17 it reads am_snd_17.
    visit_.sounds.play({announcement.c_str()});

    view_.wheel2.wclip.set_rotation(wheel2Pos(result));
    view_.wheel2.ball.show();
    view_.tip.set_position(view_.board.straight(result).position());
    view_.tip.show();
    view_.show_result_number(result);
}

void WheelBallAnimation::show_win(double win)
{
    visit_.sfs_global.win_amount = win;
    // The text is set for any win, but the coins need more than the stake: 10 back on 10 starts
    // none.
    view_.Total_won_txt.set_text("You Won " + net::two_decimals(win));
    // Getting back less than was staked is nothing to celebrate.
    if (win > visit_.sfs_global.previous_total)
        view_.coins.goto_and_play(2);
}

void WheelBallAnimation::removeMovingCoins_fn()
{
    // A chip is removed when its flight ends, not in this loop, which walks the same list.
    // `landed` refers to the chip itself, since the loop variable is gone by then.
    for (const auto& chip : view_.lifted_chips.children())
        visit_.tweens.start(*chip, chips_flight,
                            {.x = chips_destination.x(),
                             .y = chips_destination.y(),
                             .ease = stage::Ease::quad_in_out,
                             .on_complete = [this, &landed = *chip] { view_.lifted_chips.remove(landed); }});
}

void WheelBallAnimation::halt()
{
    step_.detach();
    visit_.sounds.stop_all();
    // Tweens go before the chips, because they hold references to them. This cancels every tween
    // of the visit, not just those of the chips.
    visit_.tweens.cancel_all();
    view_.lifted_chips.remove_children();
    view_.coins.goto_and_stop(1);
}

} // namespace quelmarin::games::live_roulette
