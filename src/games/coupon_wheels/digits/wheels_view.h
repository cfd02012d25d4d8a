#pragma once

#include "games/coupon_wheels/digits/digit_rules.h"
#include "stage/text.h"
#include "stage/tweens.h"
#include "ui/number_wheel.h"

namespace quelmarin::games::coupon_wheels::digits {

/// The three wheels as one still picture, for the lobby.
void draw_wheels_emblem(QPainter& painter);

/// Three rings around one hub: hundreds outside, units inside. Zoomed, they let the pointer through,
/// since they then lie over controls that go on working.
class WheelsView : public stage::Node {
public:
    /// Add it to `home_layer`, which is a child of `front_layer` at the origin.
    WheelsView(stage::Node& home_layer, stage::Node& front_layer);

    Angles angles() const;
    void turn_to(const Angles& angles);
    void start_turning();
    /// Also writes the result on the plate, without showing that.
    void rest_on(int result);
    void show_plate(bool shown) { wheel_arrow_->set_visible(shown); }

    void come_to_front() { move_into(front_layer_); }
    /// Has the pictures drawn for the zoom before it comes, in quiet frames.
    void prepare_zoom();
    void zoom_in(stage::Tweens& tweens);
    /// After a pause in which the result can be read.
    void zoom_out(stage::Tweens& tweens);

private:
    void add_plate();

    stage::Node& home_layer_;
    stage::Node& front_layer_;
    stage::Node* wheel_bg_;
    stage::Clip* lights_;
    std::array<stage::Node*, 3> wheels_{};
    stage::Clip* triple_center_;
    stage::Node* wheel_arrow_ = nullptr;
    std::array<stage::TextField*, 3> digit_txt_{};
    stage::TextField* main_txt_ = nullptr;
};

} // namespace quelmarin::games::coupon_wheels::digits
