/*
 * Draws the wheels, as separate faces and a marker or as one still picture. The faces place their
 * digits by the same angle functions that say how far to turn a wheel, so the drawing and the
 * stopping place agree. The still picture stacks those parts, turned to a result, and the emblem
 * is such a picture with a fixed number.
 */
#include "games/wheel_card_race/double_chance/view/looks.h"

#include "net/numbers.h"
#include "ui/icons.h"
#include "ui/paint.h"

namespace quelmarin::games::double_chance {
namespace {

stage::Art ring_art(double inner_radius, double radius, const QColor& colour, double (*angle_of)(int))
{
    ui::WheelFace face{.radius = radius,
                       .inner_radius = inner_radius,
                       .text_size = (radius - inner_radius) * 0.64,
                       .text_radius = inner_radius + (radius - inner_radius) * 0.48};
    for (int digit = 0; digit < digit_count; ++digit)
        face.segments.push_back(
            {QString::number(digit), digit % 2 == 0 ? colour : ui::darkened(colour, 0.5), -angle_of(digit)});
    return ui::wheel_face_art(std::move(face));
}

void draw_layer(QPainter& painter, const stage::Art& layer, double rotation = 0, QPointF position = {})
{
    painter.save();
    // Moving before rotating makes the layer turn about its own centre, wherever it is placed.
    painter.translate(position);
    painter.rotate(rotation);
    layer.draw(painter);
    painter.restore();
}

} // namespace

stage::Art bahar_face_art(WheelMeasures wheel)
{
    return ring_art(wheel.between(), wheel.radius, bahar_colour, bahar_angle);
}

stage::Art andar_face_art(WheelMeasures wheel)
{
    return ring_art(wheel.hub(), wheel.between(), andar_colour, andar_angle);
}

stage::Art marker_art(WheelMeasures wheel)
{
    const double pointer = wheel.radius * 0.21;
    // The pointer rises above the disc, so the top edge is raised: for a radius of 100 it goes to
    // -123.1.
    return {ui::disc(wheel.radius).adjusted(0, -1.1 * pointer, 0, 0), [=](QPainter& painter) {
                draw_layer(painter, ui::wheel_gloss_art(wheel.radius));
                draw_layer(painter, ui::wheel_highlight_art(wheel.hub(), wheel.radius, digit_count));
                draw_layer(painter, ui::wheel_pointer_art(pointer), 0, {0, -wheel.radius * 0.965});
            }};
}

stage::Art still_wheel_art(WheelMeasures wheel, std::optional<Digits> result)
{
    const stage::Art rim = ui::wheel_rim_art(wheel.radius, wheel.rim());
    return {rim.bounds.united(marker_art(wheel).bounds), [=](QPainter& painter) {
                // Without a result both wheels stand at 0, and the hub shows a star so that this
                // does not read as 00.
                const Digits digits = result.value_or(Digits{});
                const double hub = wheel.hub();
                draw_layer(painter, rim);
                // For 27 the outer face is turned by -72 and the inner one by -144. The marker has
                // to follow the faces, as its gloss and pointer lie over them, and the hub comes
                // after it.
                draw_layer(painter, bahar_face_art(wheel), bahar_angle(digits.bahar));
                draw_layer(painter, andar_face_art(wheel), andar_angle(digits.andar));
                draw_layer(painter, marker_art(wheel));
                draw_layer(painter, ui::wheel_hub_art(hub, doubles_colour));
                if (result)
                    stage::draw_text(painter, ui::disc(hub * 0.75), net::padded(digits.number(), 2),
                                     ui::value_style(hub * 0.86, ui::gold_ink()));
                else
                    ui::draw_icon(painter, ui::icon::star, ui::disc(hub * 0.5), ui::gold_ink());
            }};
}

session::Emblem emblem()
{
    return {petrol, [](QPainter& painter) {
                draw_layer(painter, still_wheel_art({84}, Digits::of(27)), 0, {0, 2});
            }};
}

} // namespace quelmarin::games::double_chance
