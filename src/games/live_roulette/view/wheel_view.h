#pragma once

#include "games/live_roulette/rules/wheel_motion.h"
#include "stage/clip.h"

namespace quelmarin::games::live_roulette {

/// The main wheel, centred on its position.
class WheelView : public stage::Node {
public:
    explicit WheelView(const QColor& wood);

    void show_pose(const WheelPose& pose);

    stage::Node& wclip;
    stage::Node& Ball;
};

/// A close look at the top of a wheel, where a ball that never moves marks the result. It fills `box`.
class ResultWheelView : public stage::Node {
public:
    static constexpr QRectF box = stage::centred(196, 92);

    explicit ResultWheelView(const QColor& wood);

    stage::Node& wclip;
    stage::Node& ball;
};

/// What stands on the winning number, about the origin.
stage::Art result_marker_art();

} // namespace quelmarin::games::live_roulette
