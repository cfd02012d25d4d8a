#pragma once

namespace quelmarin::games::coupon_wheels::target {

inline constexpr int number_count = 10;
inline constexpr double position_limit = 5000;
/// Stake included, before the multiplier.
inline constexpr int payout = 9;

constexpr bool on_wheel(int number)
{
    return number >= 0 && number < number_count;
}

/// The wheel's rotation with `number` at the pointer, in degrees.
constexpr double rest_angle(int number)
{
    return 39 - 36 * number;
}

/// The variant's multiplier: any bonus but 2 and 4 counts as none.
constexpr int variant_multiplier(double bonus)
{
    return bonus == 2 || bonus == 4 ? static_cast<int>(bonus) : 1;
}

/// Three turns that slow down evenly, and end just short of the number's rest angle.
class Spin {
public:
    explicit constexpr Spin(int number) : rotation_(rest_angle(number) - lead) {}

    /// One frame on. False once the wheel is slow enough to stop.
    constexpr bool step()
    {
        rotation_ += numb_;
        numb_ -= braking;
        return numb_ > stopping_speed;
    }
    constexpr double rotation() const { return rotation_; }

private:
    static constexpr double lead = 12;
    static constexpr double braking = 0.1;
    static constexpr double stopping_speed = 3;

    double rotation_;
    double numb_ = 15; ///< Degrees a frame.
};

} // namespace quelmarin::games::coupon_wheels::target
