#pragma once

namespace quelmarin::games::live_roulette {

/// How far from the centre the ball comes to rest.
inline constexpr double pocket_radius = 120;
/// Where the motion needs the pocket of 0 on the unturned wheel, clockwise from the x axis.
inline constexpr double zero_pocket_angle = 35.5;

/// The rotation of the result wheel that brings the result under its ball.
double wheel2Pos(int result);

/// What one frame shows. Angles are degrees clockwise, the ball's from the x axis.
struct WheelPose {
    double rotation;
    double ball_angle;
    double ball_radius;
};

/// The wheel and its ball, frame by frame. Two spins to the same result move alike.
class WheelMotion {
public:
    /// A frame at rest: wheel and ball turn together.
    WheelPose Wheel_Rotation();
    /// Throws the ball so that it will rest in the pocket of `result`, which is 0 to 36.
    void Spin_Wheel(int result);
    /// A frame of the spin. With the last one, `spinning` becomes false.
    WheelPose ballMoves();

    WheelPose pose() const { return {rotation_, angle_, radius_}; }
    bool spinning() const { return spinning_; }

private:
    static constexpr double idle_speed = 1;

    WheelPose turn_wheel();
    void Spin_Stop();

    double rotation_ = 0;
    double rotSpeed_ = idle_speed;
    double angle_ = 276.3;
    double radius_ = pocket_radius;
    double ballSpeed_ = idle_speed;
    double deceleration_ = 0;
    bool spinning_ = false;
};

} // namespace quelmarin::games::live_roulette
