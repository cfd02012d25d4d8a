/*
 * Draws a gear train around a porthole and moves it through a spin. On each frame of the playing
 * wheel clip, turn_to() hands one travel in degrees to the gears, the reel and the running lights,
 * which keeps them in step. The reel and the lights belong to that clip, so begin_spin() shows
 * them and end_spin() hides them together. Between spins the glass shows a separate still picture
 * of the last result.
 */
#include "games/draw/view/clockwork.h"

#include "games/draw/view/draw_position.h"
#include "games/draw/view/figures.h"
#include "games/draw/view/layout.h"
#include "ui/number_wheel.h"
#include "ui/paint.h"

#include <cmath>

namespace quelmarin::games::draw {
namespace {

constexpr double glass_radius = 88;
/// Wide enough to hide the corners of the square window that the reel is cut to.
constexpr double bezel_radius = 126;
constexpr double figure_size = 136;

/// All gears have teeth of one size, so a gear's radius follows from their number.
constexpr double radius_per_tooth = 3.9;
constexpr double tooth_height = 12;
constexpr int great_teeth = 36;
// Few enough that the clockwork leaves the column of last draws its room.
constexpr int middle_teeth = 12;
constexpr int small_teeth = 8;

// Two gears mesh when their centres stand as far apart as the sum of these radii: 36 teeth give
// 140.4 and 12 give 46.8, so 187.2.
constexpr double radius_of(int teeth)
{
    return teeth * radius_per_tooth;
}

/// With a tooth at `first_tooth` degrees.
QPainterPath gear_outline(int teeth, double first_tooth)
{
    // The teeth reach half their height to either side of the radius. For 36 teeth the tip is at
    // 146.4, for 12 the root is at 40.8, and their sum is again 187.2: a tip just reaches the
    // bottom of the other gear's gap.
    const double tip = radius_of(teeth) + tooth_height / 2;
    const double root = tip - tooth_height;
    const double pitch = 360.0 / teeth;
    QPolygonF corners;
    for (int i = 0; i < teeth; ++i) {
        const double middle = first_tooth + i * pitch;
        // A tooth takes 0.6 of the pitch at its root and 0.3 at its tip. With 36 teeth the pitch
        // is 10 degrees, so the tooth at 0 runs from -3 to 3 at the root and from -1.5 to 1.5 at
        // the tip.
        corners << ui::polar(root, middle - 0.3 * pitch) << ui::polar(tip, middle - 0.15 * pitch)
                << ui::polar(tip, middle + 0.15 * pitch) << ui::polar(root, middle + 0.3 * pitch);
    }
    QPainterPath outline;
    outline.addPolygon(corners);
    // The polygon is added open; without this the outline's stroke would lack the edge from the
    // last tooth to the first.
    outline.closeSubpath();
    return outline;
}

stage::Art gear_art(int teeth, double first_tooth, const QBrush& metal)
{
    const double radius = radius_of(teeth);
    // Captures by value, because the function runs after the arguments of gear_art() are gone. The
    // extra 1 in the bounds leaves room for the half of the edge line that lies outside the teeth.
    return {ui::disc(radius + tooth_height / 2 + 1), [=](QPainter& painter) {
                constexpr int hole_count = 5;
                const QColor edge(0x3a1806);
                QPainterPath shape = gear_outline(teeth, first_tooth);
                // A path fills by the odd-even rule unless told otherwise, so circles inside the
                // outline become holes.
                for (int i = 0; i < hole_count; ++i)
                    shape.addEllipse(ui::polar(radius * 0.5, 360.0 * i / hole_count), radius * 0.17,
                                     radius * 0.17);
                painter.fillPath(shape, metal);
                painter.strokePath(shape, QPen(edge, 1.2));
                ui::draw_ring(painter, radius - tooth_height + 2, ui::faded(edge, 0.45), 1.2);
                ui::fill_disc(painter, radius * 0.2, edge);
                ui::fill_disc(painter, radius * 0.13, metal);
            }};
}

/// The teeth that show around the bezel.
stage::Art great_gear_art(const Skin& skin)
{
    return {ui::disc(radius_of(great_teeth) + tooth_height / 2 + 1), [&skin](QPainter& painter) {
                QPainterPath shape = gear_outline(great_teeth, 0);
                // Cuts out the middle for the reel to show through. The hole is 2 smaller than the
                // bezel, which therefore covers its edge.
                shape.addEllipse(ui::disc(bezel_radius - 2));
                painter.fillPath(shape, metal_brush(skin));
                painter.strokePath(shape, QPen(QColor(0x3a1806), 1.2));
            }};
}

stage::Art bezel_art(const Skin& skin)
{
    return {ui::disc(bezel_radius + 2), [&skin](QPainter& painter) {
                // Halfway between 88 and 126 is 107, so a ring 38 wide around it covers just the
                // space from the glass to the bezel's edge.
                constexpr double middle = (glass_radius + bezel_radius) / 2;
                ui::wheel_gloss_art(glass_radius).draw(painter);
                ui::draw_ring(painter, middle, ui::vertical_brush(QColor(0x17605e), QColor(0x07282c)),
                              bezel_radius - glass_radius);
                ui::draw_ring(painter, glass_radius + 3, metal_brush(skin), 9);
                ui::draw_ring(painter, bezel_radius - 1, metal_brush(skin), 5);
                for (int hour = 0; hour < position_count; ++hour) {
                    const QPointF stud = ui::polar(middle + 2, hour * degrees_per_position);
                    ui::fill_disc(painter, 5.5, metal_brush(skin), stud);
                    ui::fill_disc(painter, 1.6, QColor(0xf0ac6c),
                                  ui::polar(middle + 2, (hour + 0.5) * degrees_per_position));
                }
            }};
}

/// One square of the reel.
stage::Art reel_art(const Skin& skin, int position)
{
    return {ui::disc(glass_radius),
            [&skin, position](QPainter& painter) {
                // Fills the whole square and not only the circle, so that two squares of the reel
                // meet without a gap while they roll.
                painter.fillRect(ui::disc(glass_radius),
                                 enamel_brush(skin, position, {}, glass_radius * 1.2));
                draw_figure(painter, skin, position, stage::centred(figure_size, figure_size));
            },
            ui::art_key("reel", position)};
}

} // namespace

// The wheel clip has a second's worth of frames more than the motion, which leaves land_on() time
// to come after the motion has stopped.
Clockwork::Clockwork(const Skin& skin, std::optional<int> last_result)
    : Centrepiece(skin), shown_result_(decorate({})),
      wheel_(add<stage::Clip>(skin.named("wheel"), {}, SpinMotion::length + stage::frame_rate))
{
    wheel_.hide();
    stage::Node& window = wheel_.add({});
    // The window is a square whose corners lie about 124.5 from the centre, under the bezel, which
    // reaches 126.
    window.set_clip_box(ui::disc(glass_radius));
    for (stage::Node*& square : reel_)
        square = &window.decorate({});

    double opacity = 1;
    // The exchange hands out the present opacity and then lowers it: 1 for the head, 0.4 and 0.16
    // for the tail. The lights hang on the wheel and not on the window, which would cut them off
    // at the glass.
    for (stage::Node*& light : running_lights_) {
        light = &wheel_.decorate(halo_art(skin));
        light->set_opacity(std::exchange(opacity, opacity * 0.4));
    }

    // The gears and then the bezel come after the wheel, so that they cover the corners of its
    // window.
    add_gears();
    decorate(bezel_art(skin));
    assemble(wheel_, glass_radius + 16);
    // stand_on() turns the gears and names the figure but doesn't touch the still picture, so that
    // is set here, as end_spin() does after a draw. Both calls need the plate from assemble().
    if (last_result) {
        shown_result_.set_art(reel_art(skin, *last_result));
        stand_on(*last_result);
    } else {
        stand_blank();
    }
}

void Clockwork::draw_emblem(QPainter& painter, const Skin& skin)
{
    // Brings the tips of the great gear, at 146.4, to a radius of 97.
    const double scale = 97 / (radius_of(great_teeth) + tooth_height / 2);
    painter.save();
    painter.scale(scale, scale);
    for (const stage::Art& layer : {reel_art(skin, 0), great_gear_art(skin), bezel_art(skin)})
        layer.draw(painter);
    painter.restore();
}

void Clockwork::begin_spin()
{
    wheel_.show();
    wheel_.goto_and_play(1);
}

// Hiding the wheel uncovers the still picture beneath it. Without a position that picture is
// emptied, so the last draw's figure doesn't come back.
void Clockwork::end_spin(std::optional<int> position)
{
    wheel_.goto_and_stop(1);
    wheel_.hide();
    shown_result_.set_art(position ? reel_art(skin(), *position) : stage::Art{});
}

void Clockwork::turn_to(double travel)
{
    for (const Gear& gear : gears_)
        gear.node->set_rotation(travel * gear.ratio);
    roll_reel(travel);
    run_lights(travel);
}

void Clockwork::add_gears()
{
    // Slow enough for the eye to follow the teeth.
    constexpr double great_ratio = 1.0 / 3;
    // The centres lie at 187.2 and 265.2, each one sum of two radii beyond the last.
    constexpr double middle_x = radius_of(great_teeth) + radius_of(middle_teeth);
    constexpr double small_x = middle_x + radius_of(middle_teeth) + radius_of(small_teeth);
    const auto add_gear = [this](stage::Art art, double x, double ratio) {
        gears_.push_back({&decorate(std::move(art), {x, 0}), ratio});
    };

    add_gear(great_gear_art(skin()), 0, great_ratio);
    // Neighbours turn in opposite directions at rates inverse to their teeth. The great gear turns
    // at 1/3 of the travel, so the middle ones turn at -1/3 * 36 / 12 = -1 and the small ones at
    // 1/3 * 36 / 8 = 1.5.
    for (const double side : {-1.0, 1.0}) {
        // The great gear points a tooth at each side, so the next has gaps there, and the last teeth again.
        add_gear(gear_art(middle_teeth, 90 + 180.0 / middle_teeth, ui::gold_brush()), side * middle_x,
                 -great_ratio * great_teeth / middle_teeth);
        add_gear(gear_art(small_teeth, 90, metal_brush(skin())), side * small_x,
                 great_ratio * great_teeth / small_teeth);
    }
}

void Clockwork::roll_reel(double travel)
{
    // Two squares suffice, since the window is one square high. With twelve positions, a travel of
    // 100 is 3.33 squares: the first square shows position 3 at y 58.7 and the second position 4
    // at -117.3. On a whole number of squares the first fills the glass; a spin that stops between
    // positions shows half of each.
    const double squares = travel / degrees_per_position;
    const int passed = static_cast<int>(squares);
    for (int i = 0; i < std::ssize(reel_); ++i) {
        reel_[i]->set_art(reel_art(skin(), (passed + i) % position_count));
        reel_[i]->set_y((squares - passed - i) * 2 * glass_radius);
    }
}

void Clockwork::run_lights(double travel)
{
    const Layout& layout = layout_of(skin());
    for (int behind = 0; behind < std::ssize(running_lights_); ++behind) {
        // Adding the count before the remainder keeps the index from going negative: with twelve
        // positions and the head on 1, the light two behind stands on 11.
        const int position = (position_at(travel) - behind + position_count) % position_count;
        // The layout's places are turned into the wheel's own coordinates, which are scaled along
        // with the centrepiece.
        running_lights_[behind]->set_position((layout.positions[position] - layout.centrepiece) /
                                              layout.centrepiece_scale);
    }
}

} // namespace quelmarin::games::draw
