#pragma once

#include "stage/clip.h"

#include <QColor>

namespace quelmarin::games::wheel_card_race {

/// The ten-number wheel with its pointer, the reel that runs in its hub during a spin, and the glow on the
/// segment where it has stopped. A game puts its own result display on the hub.
class WheelView : public stage::Node {
public:
    struct Design {
        QString wheel_name;
        QString inner_wheel_name;
        QString glow_name;
        stage::Art rim;
        QColor hub_colour;
        stage::Art hub_emblem;
    };

    explicit WheelView(const Design& design);

    double angle() const { return wheel_.rotation(); }
    void set_angle(double degrees) { wheel_.set_rotation(degrees); }

    void play_inner_wheel();
    void hide_inner_wheel();
    void play_glow();
    void hide_glow();

private:
    stage::Node& wheel_;
    stage::Clip& glow_;
    stage::Clip& inner_wheel_;
};

/// The ground of a result on the hub.
stage::Art result_disc_art();

} // namespace quelmarin::games::wheel_card_race
