#pragma once

#include "games/coupon_roulette/coupon_wheel_spin.h"
#include "stage/clip.h"
#include "ui/roulette_wheel.h"

namespace quelmarin::games::roulette {

struct WheelLook {
    ui::RouletteRadii radii;
    QColor wood;
    QString ornament_name;
    double ball_size;
    /// How much flatter than wide the holder is scaled. The ball is drawn so that it stays round.
    double flattening = 1;
};

/// The holder of a wheel: the bowl, the turning `wheel` with its `ball` and pocket marks, and the ornament.
class WheelView : public stage::Node {
public:
    WheelView(const WheelPlan& plan, const WheelLook& look);

    /// Empty, behind the bowl.
    stage::Node& underlay() { return underlay_; }
    stage::Clip& ornament() { return *ornament_; }

    void turn_to(double degrees);
    void show_frame(const CouponWheelSpin::Frame& frame);
    void put_ball_on(int number);
    void show_ball() { ball_->show(); }

private:
    const WheelPlan& plan_;
    double track_radius_;
    stage::Node& underlay_;
    stage::Node* wheel_;
    stage::Node* ball_;
    stage::Node* ball_picture_;
    stage::Clip* ornament_;
    std::vector<stage::Node*> marks_; ///< By number.
};

} // namespace quelmarin::games::roulette
