#include "games/draw/spin_motion.h"

#include <algorithm>
#include <cmath>

namespace quelmarin::games::draw {
namespace {

constexpr double cruise_speed = 13; ///< Degrees a frame.
constexpr int run_up_steps = 14;
constexpr int earliest_braking = 50;

} // namespace

int position_at(double travel)
{
    return static_cast<int>(std::lround(travel / degrees_per_position) % position_count);
}

void SpinMotion::step()
{
    if (!braking_ && target_ && steps_ >= earliest_braking && steps_ < length)
        braking_ = plan_braking();
    ++steps_;

    if (!braking_) {
        travel_ += cruise_speed * std::min(steps_, run_up_steps) / run_up_steps;
        return;
    }
    // The cubic that leaves at cruising speed and arrives at rest.
    const double span = length - braking_->first_step;
    const double t = std::min(1.0, (steps_ - braking_->first_step) / span);
    travel_ = braking_->from + braking_->distance * t * t * (3 - 2 * t) +
              cruise_speed * span * t * (1 - t) * (1 - t);
}

void SpinMotion::rest()
{
    steps_ = 0;
    target_.reset();
    braking_.reset();
}

SpinMotion::Braking SpinMotion::plan_braking() const
{
    // Over any shorter distance the cubic would overshoot and turn back.
    const double shortest = cruise_speed * (length - steps_) / 3;
    const double to_target = *target_ - travel_;
    return {steps_, travel_, to_target + 360 * std::ceil((shortest - to_target) / 360)};
}

} // namespace quelmarin::games::draw
