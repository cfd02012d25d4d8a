/*
 * Moves the wheel and its ball by fixed steps for each frame, without any randomness or clock.
 * Spin_Wheel sets the same start for every result except for the ball's deceleration, and
 * ballMoves then runs until the ball is down to idle speed. Afterwards Wheel_Rotation carries both
 * on together.
 */
#include "games/live_roulette/rules/wheel_motion.h"

#include "games/live_roulette/rules/racetrack.h"

#include <cmath>

namespace quelmarin::games::live_roulette {

namespace {

/// For each result, the speed that the ball loses in a frame. Nothing else steers it to its pocket, so
/// the steps below must keep their order and their arithmetic.
constexpr std::array<double, number_count> ballSpeedArray{
    0.2137, 0.1952, 0.2227, 0.211,  0.2194, 0.1904, 0.2287, 0.2055, 0.2392, 0.2001, 0.2426, 0.2355, 0.2082,
    0.2322, 0.1978, 0.2167, 0.1929, 0.2256, 0.2029, 0.218,  0.1966, 0.2211, 0.2016, 0.2407, 0.1917, 0.224,
    0.2122, 0.2304, 0.2068, 0.2041, 0.2373, 0.1989, 0.2151, 0.194,  0.2273, 0.2095, 0.2338};

constexpr std::array<double, number_count> wheel2Pos_by_result{
    -5,     130,    -64,   14,    -45,    170,   -102.5, 52.6, -161, 91.7, 180,    -141,  33.6,
    -121.4, 111.5,  -24.7, 150.5, -82.8,  72,    -34,    121,  -54,  82,   -169.8, 160.4, -72.8,
    4.9,    -111.5, 43.7,  63,    -150.8, 101.8, -14.6,  141,  -92,  24.4, -131};

constexpr double inward_step = 1.4;
constexpr double wheel_deceleration = 0.03;

} // namespace

// `result` must be 0 to 36, as it indexes the table unchecked. For 10 the wheel is turned by 180
// degrees.
double wheel2Pos(int result)
{
    return wheel2Pos_by_result[static_cast<std::size_t>(result)];
}

WheelPose WheelMotion::Wheel_Rotation()
{
    const WheelPose pose = turn_wheel();
    if (angle_ >= 360)
        angle_ = std::fmod(angle_, 360);
    angle_ += ballSpeed_;
    return pose;
}

void WheelMotion::Spin_Wheel(int result)
{
    deceleration_ = ballSpeedArray[static_cast<std::size_t>(result)];
    rotation_ = 54.2;
    ballSpeed_ = 24;
    angle_ = 270;
    radius_ = 180;
    rotSpeed_ = 4;
    spinning_ = true;
}

// The pose is taken after the wheel's step but before the ball's, as in the idle frames, so the
// ball does not jump against its pocket when the spin ends. A result of 5 loses 0.1904 a frame and
// takes 122 frames; 10 loses 0.2426 and takes 96.
WheelPose WheelMotion::ballMoves()
{
    const WheelPose pose = turn_wheel();
    angle_ -= ballSpeed_;
    // From 180 this takes 43 steps of 1.4, so the ball comes to rest at 119.8, just inside the
    // pocket radius.
    if (radius_ > pocket_radius)
        radius_ -= inward_step;
    if (rotSpeed_ > idle_speed)
        rotSpeed_ -= wheel_deceleration;
    if (ballSpeed_ > idle_speed)
        ballSpeed_ -= deceleration_;
    else
        Spin_Stop();
    return pose;
}

WheelPose WheelMotion::turn_wheel()
{
    rotation_ += rotSpeed_;
    return pose();
}

void WheelMotion::Spin_Stop()
{
    // Equal speeds keep the ball over its pocket while both go on turning.
    ballSpeed_ = rotSpeed_ = idle_speed;
    spinning_ = false;
}

} // namespace quelmarin::games::live_roulette
