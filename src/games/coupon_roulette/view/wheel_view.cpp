#include "games/coupon_roulette/view/wheel_view.h"

#include "games/roulette_boards/betting_layout.h"
#include "stage/tweens.h"
#include "ui/paint.h"

#include <algorithm>
#include <cmath>

namespace quelmarin::games::roulette {

namespace {

/// For a quarter turn. A spin is a whole number of these, so the ornament ends as it began.
constexpr int ornament_frames = 13;
/// The ball leaves the track, and has reached the pockets, with these shares of the spin left.
constexpr double drop_begins = 0.36;
constexpr double drop_ends = 0.08;

} // namespace

WheelView::WheelView(const WheelPlan& plan, const WheelLook& look)
    : plan_(plan), track_radius_(look.radii.running_ball()), underlay_(decorate({}))
{
    const ui::RouletteRadii& radii = look.radii;
    decorate(ui::roulette_bowl_art(radii, look.wood));
    wheel_ = &add(
        "wheel", {},
        ui::roulette_face_art(radii, pockets_of(plan.board, ui::from_x_axis(plan.zero_angle)), look.wood));
    QPainterPath face;
    face.addEllipse(ui::disc(radii.numbers));
    wheel_->set_hit_area(face);

    for (int number = 0; number <= plan.board.last_result(); ++number)
        marks_.push_back(&wheel_->add<stage::Clip>(
            QStringLiteral("mark%1").arg(number),
            ui::polar(plan.ball_radius, ui::from_x_axis(plan.pocket_angle(number)))));
    ball_ = &wheel_->add("ball");
    ball_picture_ = &ball_->add({}, {}, ui::roulette_ball_art(look.ball_size));
    ball_picture_->set_scale(1, 1 / look.flattening);

    decorate(ui::roulette_gloss_art(radii));
    ornament_ = &add<stage::Clip>(look.ornament_name, {}, ornament_frames);
    stage::Node& turret = ornament_->add({}, {}, ui::roulette_ornament_art(radii));
    ornament_->set_pose([&turret](int frame) { turret.set_rotation(30 - 90.0 * frame / ornament_frames); });
}

void WheelView::turn_to(double degrees)
{
    wheel_->set_rotation(degrees);
    // The light on the ball comes from where it always did.
    ball_picture_->set_rotation(-degrees);
}

void WheelView::show_frame(const CouponWheelSpin::Frame& frame)
{
    turn_to(frame.wheel_degrees);
    const QPointF outwards(std::cos(frame.ball_radians), std::sin(frame.ball_radians));
    ball_->set_position(outwards * plan_.ball_radius);
    ball_->set_visible(frame.ball_shown);

    // The ball's path keeps to the pockets; only its picture runs in the track, and drops from there.
    const double height = std::clamp((frame.left - drop_ends) / (drop_begins - drop_ends), 0.0, 1.0);
    ball_picture_->set_position(outwards * (track_radius_ - plan_.ball_radius) *
                                stage::eased(stage::Ease::quad_in_out, height));
}

void WheelView::put_ball_on(int number)
{
    ball_->set_position(marks_[static_cast<std::size_t>(number)]->position());
    ball_picture_->set_position({});
    show_ball();
}

} // namespace quelmarin::games::roulette
