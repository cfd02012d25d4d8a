#pragma once

#include "games/roulette_boards/board.h"

namespace quelmarin::games::roulette {

/// A wheel, in its own points: angles run clockwise from its x axis.
struct WheelPlan {
    const Board& board;
    double ball_radius;
    double zero_angle; ///< Degrees.
    /// By result: the angle in radians from which the ball runs out next to that pocket.
    std::vector<double> bankstatus_array;
    bool hides_fast_ball;

    /// Degrees.
    double pocket_angle(int number) const;
};

const WheelPlan& single_zero_wheel();
const WheelPlan& double_zero_wheel();

/// One spin, frame by frame: the ball runs clockwise over a wheel that turns the other way, and both
/// slow down in two steps.
class CouponWheelSpin {
public:
    struct Frame {
        double wheel_degrees;
        double ball_radians;
        bool ball_shown;
        double left; ///< The share of the spin that is still to come.
    };

    CouponWheelSpin(const WheelPlan& plan, int result);

    /// Nothing once the spin has run out.
    std::optional<Frame> step();

private:
    bool hides_fast_ball_;
    double bot_rotation_value_;
    double ball_angle_;
    int ball_rotationno_;
};

} // namespace quelmarin::games::roulette
