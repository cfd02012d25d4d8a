/*
 * Holds the plans of the two wheels and steps a spin from a fixed frame count down to nothing. The
 * result picks only the starting angles; the run after that is the same for every spin, so the
 * ball ends where its starting angle leads.
 */
#include "games/coupon_roulette/coupon_wheel_spin.h"

#include <algorithm>
#include <array>

namespace quelmarin::games::roulette {

namespace {

constexpr int first_count = 350;
constexpr int count_per_frame = 3;

struct SpeedBand {
    int lowest_count;
    double wheel_degrees;
    double ball_radians;
};
// Ordered from fast to slow, since step() takes the first band that fits. From 350 down by 3, the
// bands last 17, 37 and 63 frames, in which the wheel turns 881 degrees. The starting angles of
// the plans depend on this, so changed speeds or counts would leave the ball at another pocket.
constexpr std::array<SpeedBand, 3> bands{{{300, 10, 0.5}, {190, 9, 0.4}, {1, 6, 0.2}}};

} // namespace

double WheelPlan::pocket_angle(int number) const
{
    // The angle is not wrapped: with 37 pockets and zero at 320 degrees, rank 5 gives about 368.6.
    const auto rank = std::ranges::find(board.wheel_order, number) - board.wheel_order.begin();
    return zero_angle + 360.0 * static_cast<double>(rank) / static_cast<double>(board.wheel_order.size());
}

const WheelPlan& single_zero_wheel()
{
    static const WheelPlan plan{
        .board = EuropeanBoard(),
        .ball_radius = 100,
        .zero_angle = 320,
        .bankstatus_array = {39,   112.05, 40,    0.95, 2,    36, 3,    38,    4.05, 12.19, 16.95, 10, 76,
                             22.2, 81,     77.05, 74,   8.95, 0,  77.2, 18,    21,   94,    67.05, 11, 103,
                             20,   110,    57,    19,   29,   12, 39.2, 111.9, 28,   95.05, 22.37},
        .hides_fast_ball = true,
    };
    return plan;
}

const WheelPlan& double_zero_wheel()
{
    static const WheelPlan plan{
        .board = AmericanBoard(),
        .ball_radius = 190,
        .zero_angle = 254,
        .bankstatus_array = {207.5, 223,   207.29, 203.5, 225.5, 215.4,  206,    227.3, 230.4, 201.5,
                             223.5, 202,   211.4,  204,   207.1, 203.35, 206.5,  221.5, 224.7, 205.5,
                             208.6, 212.4, 203,    225.7, 228.8, 223.6,  208,    204.5, 220.2, 205,
                             214.4, 230.8, 208.8,  225.2, 228.3, 207,    228.95, 223.1},
        .hides_fast_ball = false,
    };
    return plan;
}

CouponWheelSpin::CouponWheelSpin(const WheelPlan& plan, int result)
    : hides_fast_ball_(plan.hides_fast_ball), bot_rotation_value_(result),
      ball_angle_(plan.bankstatus_array[static_cast<std::size_t>(result)]), ball_rotationno_(first_count)
{
}

std::optional<CouponWheelSpin::Frame> CouponWheelSpin::step()
{
    const auto band = std::ranges::find_if(
        bands, [this](const SpeedBand& b) { return ball_rotationno_ >= b.lowest_count; });
    if (band == bands.end())
        return std::nullopt;

    bot_rotation_value_ -= band->wheel_degrees;
    ball_rotationno_ -= count_per_frame;
    // Takes the ball's angle before it advances, so the first frame shows the starting angle. The
    // last count is -1, which max() turns into a share of 0.
    const Frame frame{bot_rotation_value_, ball_angle_, !hides_fast_ball_ || band != bands.begin(),
                      std::max(ball_rotationno_, 0) / double{first_count}};
    ball_angle_ += band->ball_radians;
    return frame;
}

} // namespace quelmarin::games::roulette
