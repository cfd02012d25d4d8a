/*
 * Draws the main wheel, the close-up of the result and the marker for the winning number. Both
 * wheels are made of a still node, a ring `wclip` that turns, and a ball that is a child of the
 * node and not of the ring, so that it does not turn with it. The main wheel takes ring and ball
 * from one WheelPose. The close-up is turned from outside, by setting the rotation of its `wclip`.
 */
#include "games/live_roulette/view/wheel_view.h"

#include "games/roulette_boards/betting_layout.h"
#include "ui/paint.h"
#include "ui/roulette_wheel.h"

namespace quelmarin::games::live_roulette {

namespace {

constexpr auto main_radii = ui::RouletteRadii::of_resting_ball(pocket_radius);
constexpr auto result_radii = ui::RouletteRadii::of_rim(290);
// The hub lies far below the box, so that just the top of the ring is seen. A point at the
// numbers' radius straight above the hub falls 6 below the box's top edge.
constexpr QPointF result_hub{0, ResultWheelView::box.top() + 6 + result_radii.numbers};

/// The turret turns with the pockets, so one picture holds both.
stage::Art turning_art(const QColor& wood)
{
    const auto pockets = roulette::pockets_of(roulette::EuropeanBoard(), ui::from_x_axis(zero_pocket_angle));
    stage::Art art = ui::roulette_face_art(main_radii, pockets, wood);
    // Both draws are captured before art.draw is replaced. The face comes first, as the turret
    // lies on it.
    art.draw = [face = art.draw, turret = ui::roulette_ornament_art(main_radii).draw](QPainter& painter) {
        face(painter);
        turret(painter);
    };
    return art;
}

stage::Art result_ring_art(const QColor& wood)
{
    // Turned back by wheel2Pos(0), so that setting the rotation to wheel2Pos(0) brings the zero to
    // the top, under the ball.
    return ui::roulette_face_art(result_radii, roulette::pockets_of(roulette::EuropeanBoard(), -wheel2Pos(0)),
                                 wood);
}

/// Darkens both ends, so that the ring seems to come out of the panel and go back into it.
stage::Art vignette_art()
{
    return {
        ResultWheelView::box, [](QPainter& painter) {
            const QRectF box = ResultWheelView::box;
            const QColor clear = ui::faded(ui::palette::well, 0);
            QLinearGradient shade(box.topLeft(), box.topRight());
            // The middle stays clear from 0.36 to 0.64 of the width, about 55 of 196. The clear
            // stops use the well's own colour at no opacity, so the fade brings in no other tint.
            shade.setStops({{0, ui::palette::well}, {0.36, clear}, {0.64, clear}, {1, ui::palette::well}});
            painter.fillRect(ui::grown(box, 1), shade);
        }};
}

} // namespace

WheelView::WheelView(const QColor& wood)
    : Node(ui::roulette_bowl_art(main_radii, wood)), wclip(add("wclip", {}, turning_art(wood))),
      Ball(add("Ball", {}, ui::roulette_ball_art(8.5)))
{
    add("ref");
    decorate(ui::roulette_gloss_art(main_radii));
    // Lifts the ball above the gloss that was just laid over the wheel.
    Ball.bring_to_front();
    Ball.hide();
}

void WheelView::show_pose(const WheelPose& pose)
{
    wclip.set_rotation(pose.rotation);
    Ball.set_position(ui::polar(pose.ball_radius, ui::from_x_axis(pose.ball_angle)));
}

ResultWheelView::ResultWheelView(const QColor& wood)
    : Node({.bounds = box, .draw = [](QPainter& painter) { painter.fillRect(box, ui::palette::well); }}),
      wclip(add("wclip", result_hub, result_ring_art(wood))),
      ball(add("ball", result_hub + ui::polar(result_radii.resting_ball(), 0), ui::roulette_ball_art(10)))
{
    decorate(vignette_art());
    // The ring has a radius of 290, far more than the box, and would cover the table around it.
    set_clip_box(box);
    ball.hide();
    hide();
}

stage::Art result_marker_art()
{
    // A ring, so that the number and a chip on it stay in view.
    constexpr double radius = 26;
    constexpr double halo = 8;
    return {ui::disc(radius + 2 * halo), [](QPainter& painter) {
                // Four strokes, 16, 13, 10 and 7 wide, overlap to make a glow that is strongest
                // near the ring.
                for (double width = 2 * halo; width > 4; width -= 3)
                    ui::draw_ring(painter, radius, ui::faded(ui::palette::pale_gold, 0.12), width);
                // Wider than the gold stroke that follows, so an edge of 1 stays visible on each
                // side of it.
                ui::draw_ring(painter, radius, ui::palette::on_gold, 6.5);
                ui::draw_ring(painter, radius, ui::gold_ink(), 4.5);
                painter.setPen(QPen(ui::palette::on_gold, 1));
                painter.setBrush(ui::palette::pale_gold);
                for (int quarter = 0; quarter < 4; ++quarter) {
                    // Points inwards, with its tip 4 inside the ring. The four quarter turns add
                    // up to a full one, which leaves the painter as it was.
                    painter.drawPolygon(QPolygonF({{-7, -radius - 10}, {7, -radius - 10}, {0, 4 - radius}}));
                    painter.rotate(90);
                }
            }};
}

} // namespace quelmarin::games::live_roulette
