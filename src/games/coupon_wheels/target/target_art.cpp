/*
 * Draws the target wheel's pictures, from the ringed face and the lobby emblem to the numbers to
 * stake on and the corner stars. The art functions pair bounds with a painting lambda that copies
 * what it needs, so a picture does not depend on the caller's arguments staying alive. draw_face
 * serves both the small emblem and the full wheel, since it scales with its radius. Position and
 * Stars derive visibility and opacity from the frame number alone, so whoever owns them only has
 * to play or stop the clip.
 */
#include "games/coupon_wheels/target/target_art.h"

#include "games/coupon_wheels/round_controls.h"
#include "games/coupon_wheels/target/target_rules.h"
#include "ui/paint.h"

#include <cmath>

namespace quelmarin::games::coupon_wheels::target {

namespace {

namespace palette = ui::palette;

/// The share of the face's radius that the rings take.
constexpr double rings_share = 0.58;
constexpr double position_radius = 62;
constexpr int win_pulse = 24;
constexpr int twinkle_period = 60;

/// Rings of ivory and `colour` in turn, from `outer` inwards to `inner`.
void draw_rings(QPainter& painter, double outer, double inner, int count, const QColor& colour)
{
    // Full discs are painted from the largest to the smallest, each covering the middle of the one
    // before. With outer 100, inner 60 and count 4 the radii are 100, 90, 80 and 70; the last disc
    // is not cut out at 60, so the caller covers the centre.
    for (int ring = 0; ring < count; ++ring) {
        const double radius = outer - (outer - inner) * ring / count;
        const QColor paint = ring % 2 == 0 ? palette::ivory : colour;
        ui::fill_disc(painter, radius,
                      ui::radial_brush({}, radius, {{0.7, ui::darkened(paint, 0.3)}, {1, paint}}));
        ui::draw_ring(painter, radius, palette::dark_gold, outer / 110);
    }
}

void draw_face(QPainter& painter, const Skin& skin, double radius)
{
    std::vector<ui::Segment> segments;
    // A segment sits at minus its rest angle, so turning the face by rest_angle(n) brings n to
    // zero degrees, under the pointer. Number 1 lies at -3 and rests at 3. Changing one sign alone
    // would make the wheel stop on wrong numbers.
    for (int number = 0; number < number_count; ++number)
        segments.push_back({QString::number(number), skin.colour_of(number), -rest_angle(number)});
    draw_rings(painter, radius * rings_share, radius * hub_radius / wheel_radius, 4, skin.even);
    ui::wheel_face_art({.segments = segments, .radius = radius, .inner_radius = radius * rings_share})
        .draw(painter);
}

void draw_emblem(QPainter& painter, const Skin& skin)
{
    constexpr double radius = 78;
    ui::wheel_rim_art(radius, 11).draw(painter);
    // Only the face is turned, here to -213 degrees for the 7. Restoring before the gloss, hub and
    // pointer keeps those upright.
    painter.save();
    painter.rotate(rest_angle(7));
    draw_face(painter, skin, radius);
    painter.restore();
    ui::wheel_gloss_art(radius).draw(painter);
    ui::wheel_hub_art(23, skin.even).draw(painter);
    draw_star(painter, 5, 14, 6, ui::gold_ink());
    painter.translate(0, 5 - radius);
    ui::wheel_pointer_art(24).draw(painter);
}

stage::Art position_art(int number, const QColor& colour, bool lit)
{
    const QRectF box = ui::disc(position_radius);
    // The stake box reaches down to 78 while the disc ends at 62, so the bounds unite both. The
    // margin of 12 leaves room for the glow or shadow around the edge.
    return {ui::grown(box | Position::stake_box, 12),
            [=](QPainter& painter) {
                if (lit)
                    ui::draw_glow(painter, ui::grown(box, 2), position_radius, 9, palette::gold);
                else
                    ui::draw_shadow(painter, box, position_radius, 7);
                ui::fill_disc(painter, position_radius, lit ? ui::gold_ink() : ui::gold_brush());
                ui::fill_disc(painter, position_radius - (lit ? 6 : 3), ui::darkened(colour, 0.2));
                // With a count of 1 only the ivory disc of radius 51 is drawn. The disc of radius
                // 45 painted next leaves a band 6 wide of it.
                draw_rings(painter, 51, 45, 1, colour);
                ui::fill_disc(painter, 45,
                              ui::radial_brush({0, -20}, 70,
                                               {{0, ui::lightened(colour, lit ? 0.28 : 0.1)},
                                                {1, ui::darkened(colour, lit ? 0.1 : 0.45)}}));
                stage::draw_text(painter, box.translated(0, 2), QString::number(number),
                                 ui::value_style(54, ui::faded(Qt::black, 0.4)));
                stage::draw_text(painter, box, QString::number(number), ui::value_style(54));
                const QRectF plate = ui::grown(Position::stake_box, 1);
                ui::draw_well(painter, plate, 17);
                if (lit)
                    ui::draw_gold_frame(painter, plate, 17);
            },
            ui::art_key("target position", number, colour.rgba(), int{lit})};
}

stage::Art winner_rays_art()
{
    constexpr double reach = position_radius + 22;
    return {ui::disc(reach),
            [](QPainter& painter) {
                draw_star(painter, 24, reach, position_radius + 2,
                          ui::radial_brush({}, reach, {{0.7, Qt::white}, {1, palette::gold}}));
            },
            ui::art_key("target rays")};
}

stage::Art sparkle_art(double radius)
{
    return {ui::disc(radius),
            [radius](QPainter& painter) { draw_star(painter, 4, radius, radius / 4, palette::pale_gold); },
            ui::art_key("sparkle", radius)};
}

} // namespace

QColor Skin::colour_of(double number) const
{
    // Takes a double because history entries are passed in as they come. A fraction such as 2.5
    // leaves a remainder of 0.5 and so gets the odd colour.
    return std::fmod(number, 2) == 0 ? even : odd;
}

session::Emblem emblem_of(const Skin& skin)
{
    return {skin.table, [skin](QPainter& painter) { draw_emblem(painter, skin); }};
}

stage::Art face_art(const Skin& skin, double radius)
{
    return {ui::disc(radius + 1), [=](QPainter& painter) { draw_face(painter, skin, radius); }};
}

stage::Art multiplier_art(int multiplier)
{
    const QRectF box = ui::disc(hub_radius * 0.75);
    return {box,
            [=](QPainter& painter) {
                if (multiplier == 1)
                    draw_star(painter, 5, 40, 17, ui::gold_ink());
                else
                    stage::draw_text(painter, box, QStringLiteral("%1x").arg(multiplier),
                                     ui::value_style(56, ui::gold_ink()));
            },
            ui::art_key("target multiplier", multiplier)};
}

stage::Art diamond_art()
{
    constexpr double foot = wheel_radius * rings_share;
    const stage::Art frame = ui::wheel_highlight_art(foot, wheel_radius - 2, number_count);
    // The gem is centred on the frame's foot and hangs below it, hence the bounds extended
    // downwards.
    return {frame.bounds.adjusted(0, 0, 0, 16), [frame](QPainter& painter) {
                frame.draw(painter);
                painter.translate(0, -foot);
                // A star of two points has corners at 0, 90, 180 and 270 degrees, which makes it a
                // lozenge, 34 by 24 here. The smaller one on top leaves a dark gold edge.
                draw_star(painter, 2, 17, 12, palette::dark_gold);
                draw_star(painter, 2, 14, 10, ui::vertical_brush(Qt::white, QColor(0x7fd4ff)));
            }};
}

// The clip has 31 frames: 1 is unlit, 2 to 31 are lit, and the rays show from 7 on. Stopping on
// frame 6 therefore means lit without rays.
Position::Position(int number, const QColor& colour) : Clip(lit_frame + win_pulse + 1)
{
    set_hit_area(ui::disc(position_radius + 4) | stake_box);
    // The rays are added before the body so that they lie behind it and only their tips stand out.
    stage::Node& rays = decorate(winner_rays_art());
    stage::Node& body = decorate({});
    set_pose([&rays, &body, number, colour](int frame) {
        // The pose runs for frame after frame while the look changes only between unlit and lit,
        // so art with the same key is not set again.
        if (stage::Art art = position_art(number, colour, frame != empty_frame); art.key != body.art().key)
            body.set_art(std::move(art));
        rays.set_visible(frame > lit_frame);
        rays.set_opacity(ui::pulse(frame - lit_frame, win_pulse));
    });
    // Jumping back to frame 7 keeps the pulse going without passing through the unlit frame 1,
    // until someone stops the clip.
    set_script(frame_count(), [this] { goto_and_play(lit_frame + 1); });
}

Stars::Stars() : Clip(twinkle_period)
{
    set_pointer_transparent(true);
    // In the corners, where a twinkle does not make the wheel repaint.
    for (const double corner : {45, 135, 225, 315}) {
        decorate(sparkle_art(17), ui::polar(350, corner));
        decorate(sparkle_art(9), ui::polar(345, corner + (corner == 45 || corner == 225 ? -6 : 6)));
    }
    set_pose([this](int frame) {
        // Each star runs 23 frames ahead of the one before. Modulo the period of 60 the eight
        // offsets are 23, 46, 9, 32, 55, 18, 41 and 4, so no two stars share a phase.
        for (int phase = frame; const auto& star : children())
            star->set_opacity(ui::pulse(phase += 23, twinkle_period));
    });
}

} // namespace quelmarin::games::coupon_wheels::target
