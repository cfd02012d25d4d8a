/*
 * Moves the wheel panel in and out of view and turns its two wheels in opposite directions. One
 * frame handler serves both the even wait spin and the short spin-up. After the spin-up, two
 * tweens bring the wheels to the angles of the target digits, and their ends are reported through
 * the given stops.
 */
#include "games/wheel_card_race/double_chance/wheel_spin.h"

namespace quelmarin::games::double_chance {
namespace {

constexpr auto slide_time = 1s;
constexpr auto outer_time = 4s;
constexpr auto inner_time = 6s;

// In degrees a frame
constexpr double waiting_speed = 10;
// The spin-up turns by 1, 1.5, 2 and 2.5 degrees, 7 in all; the fifth frame finds the speed at 3
// and starts the run-down.
constexpr double first_speed = 1;
constexpr double speed_gain = 0.5;
constexpr double dbl_max = 3;

} // namespace

WheelSpin::WheelSpin(session::Visit& visit, WheelPanel& panel)
    : tweens_(visit.tweens), panel_(panel), step_(visit.clock)
{
    put_away();
}

void WheelSpin::slide_in(stage::Action on_arrival)
{
    panel_.show();
    tweens_.start(panel_, slide_time, {.y = WheelPanel::in_view, .on_complete = std::move(on_arrival)});
}

void WheelSpin::slide_out()
{
    tweens_.start(panel_, slide_time, {.y = WheelPanel::out_of_view});
}

void WheelSpin::put_away()
{
    // A slide still under way would go on moving the panel after its position is set below.
    tweens_.cancel(panel_);
    panel_.hide();
    panel_.set_y(WheelPanel::out_of_view);
}

void WheelSpin::spin_while_waiting()
{
    step_.attach([this] { turn_by(waiting_speed); });
}

void WheelSpin::spin_to(Digits digits, Stops stops)
{
    target_ = digits;
    stops_ = std::move(stops);
    dbl_speed_ = first_speed;
    under_way_ = true;
    step_.attach([this] { wheelRotateEvent_fn(); });
}

void WheelSpin::turn_by(double degrees)
{
    panel_.baharWheel.set_rotation(panel_.baharWheel.rotation() + degrees);
    panel_.andharWheel.set_rotation(panel_.andharWheel.rotation() - degrees);
}

void WheelSpin::wheelRotateEvent_fn()
{
    if (dbl_speed_ >= dbl_max) {
        run_down();
        return;
    }
    turn_by(dbl_speed_);
    dbl_speed_ += speed_gain;
}

void WheelSpin::run_down()
{
    // The speed stays at its limit, so a handler left attached would start the run-down again on
    // each frame.
    step_.detach();
    tweens_.start(
        panel_.baharWheel, outer_time,
        {.rotation = getRotationChange(bahar_angle(target_.bahar), true), .on_complete = stops_.on_outer});
    tweens_.start(panel_.andharWheel, inner_time,
                  {.rotation = getRotationChange(andar_angle(target_.andar), false), .on_complete = [this] {
                       // Cleared before the callback, so that code run from there already finds
                       // the spin over.
                       under_way_ = false;
                       stops_.on_inner();
                   }});
}

} // namespace quelmarin::games::double_chance
