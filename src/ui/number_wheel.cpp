/*
 * Draws a wheel of labelled segments in layers: rim, face, gloss, hub and pointer, with a
 * highlight and running lights as extras. The art functions work out bounds first and return
 * pictures whose lambdas hold copies of what they need. The layers have the wheel's centre as
 * their origin, except the pointer, whose origin is its tip. `draw_number_wheel` stacks the first
 * five into one still picture.
 */
#include "ui/number_wheel.h"

#include "ui/paint.h"

#include <numbers>
#include <numeric>

namespace quelmarin::ui {
namespace {

constexpr int chase_groups = 2;
constexpr int chase_frames = 6;

QPointF bulb_position(double radius, double width, int index, int count)
{
    // The half step keeps angle 0 free: 24 bulbs start at 7.5 degrees. The rim and `WheelLights`
    // both use this, so equal arguments put a lit bulb right over a dull one.
    return polar(radius + width / 2, 360 * (index + 0.5) / count);
}

// `halo` is the opacity of the glow and also whitens the bulb's edge: the rim passes 0.35 for a
// dull bulb, `WheelLights` 0.95 for a lit one.
void draw_bulb(QPainter& painter, QPointF centre, double radius, double halo)
{
    fill_disc(painter, 2.6 * radius,
              radial_brush(centre, 2.6 * radius,
                           {{0.3, faded(QColor(0xffd873), halo)}, {1, faded(QColor(0xffd873), 0)}}),
              centre);
    fill_disc(
        painter, radius,
        radial_brush(centre, radius, {{0.2, Qt::white}, {1, mixed(palette::gold, Qt::white, halo / 2)}}),
        centre);
}

void draw_rim_band(QPainter& painter, double radius, double width, int bulb_count)
{
    const double outer = radius + width;
    draw_ring(painter, radius + width / 2, gold_brush(), width);
    draw_ring(painter, radius + width / 2, vertical_brush(QColor(0x4a2a0c), QColor(0x1f1105)), width * 0.62);
    draw_ring(painter, outer - 0.5, faded(palette::pale_gold, 0.6), 1);
    for (int i = 0; i < bulb_count; ++i)
        draw_bulb(painter, bulb_position(radius, width, i, bulb_count), width * 0.18, 0.35);
}

void draw_labels(QPainter& painter, const WheelFace& face)
{
    const double depth = face.radius - face.inner_radius;
    // A full pie has its labels at 0.76 of the radius, where segments are wide; a ring with an
    // inner share of 0.7 has them mid-band, at 0.85.
    const double usual = std::max(face.radius * 0.76, face.radius - depth / 2);
    const double middle = face.text_radius > 0 ? face.text_radius : usual;
    // The arc of one segment at that radius, if all are equally wide. Radius 100 with 37 segments
    // gives 2 * pi * 76 / 37 = 12.9, and so a text size of 7.7.
    const double width = 2 * std::numbers::pi * middle / static_cast<double>(face.segments.size());
    const double size =
        face.text_size > 0 ? face.text_size : std::min({width * 0.6, depth * 0.6, face.radius * 0.26});
    const QRectF box = stage::centred(width * 0.86, size * 1.5).translated(0, -middle);
    for (const Segment& segment : face.segments) {
        painter.save();
        painter.rotate(segment.angle);
        const QColor ink = ink_on(segment.colour);
        // Light ink gets a dark copy slightly below it, drawn first. The test needs `ink_on` to
        // return exactly `palette::ivory`.
        if (ink == palette::ivory)
            draw_label(painter, box.translated(0, size * 0.05), segment.label,
                       value_style(size, faded(Qt::black, 0.4)));
        draw_label(painter, box, segment.label, value_style(size, ink));
        painter.restore();
    }
}

void draw_face(QPainter& painter, const WheelFace& face)
{
    const std::vector<Span> spans = spans_of(face.segments);
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const QColor& colour = face.segments[i].colour;
        // For an inner share s the middle stop is 0.6 + 0.3 * s: 0.6 for a full pie, 0.81 for s =
        // 0.7. It lies beyond the inner stop while s is below 6 / 7.
        painter.fillPath(
            sector(face.inner_radius, face.radius, spans[i]),
            radial_brush(
                {}, face.radius,
                {{face.inner_radius / face.radius, darkened(colour, face.inner_radius > 0 ? 0.32 : 0.6)},
                 {std::midpoint(face.inner_radius / face.radius, 1.0) * 0.6 + 0.3, colour},
                 {1, lightened(colour, 0.06)}}));
    }
    const double line = std::max(0.8, face.radius / 110);
    painter.setPen(QPen(palette::gold, line, Qt::SolidLine, Qt::FlatCap));
    // Drawn after all the sectors, or a neighbour's fill would cover half of a line.
    for (const Span& span : spans)
        painter.drawLine(polar(face.inner_radius, span.from), polar(face.radius, span.from));
    draw_ring(painter, face.radius - line * 0.75, palette::gold, line * 1.5);
    if (face.inner_radius > 0)
        draw_ring(painter, face.inner_radius, palette::gold, line * 1.5);
    draw_labels(painter, face);
}

} // namespace

stage::Art wheel_face_art(WheelFace face)
{
    // Read before the face moves into the lambda, which then owns the segments.
    const QRectF bounds = disc(face.radius + 1);
    return {bounds, [face = std::move(face)](QPainter& painter) { draw_face(painter, face); }};
}

stage::Art wheel_rim_art(double radius, double width, int bulb_count)
{
    const double outer = radius + width;
    const double blur = outer * 0.06;
    return {grown(disc(outer), shadow_reach(blur)), [=](QPainter& painter) {
                draw_shadow(painter, disc(outer), outer, blur);
                fill_disc(painter, outer - 1, palette::night);
                draw_rim_band(painter, radius, width, bulb_count);
            }};
}

// The picture of `wheel_rim_art` cut in two, the well to be drawn below the band.
WheelRim wheel_rim_parts(double radius, double width, int bulb_count)
{
    const double outer = radius + width;
    const double blur = outer * 0.06;
    stage::Art well{disc(outer - 1), [=](QPainter& painter) {
                        // Its edge lies under the band, and a hard edge fills three times as fast.
                        painter.setRenderHint(QPainter::Antialiasing, false);
                        fill_disc(painter, outer - 1, palette::night);
                    }};
    well.drawn_live = true;
    const stage::Art band{grown(disc(outer), shadow_reach(blur)), [=](QPainter& painter) {
                              // The band hides the shadow where it lies, and the well inside it.
                              draw_shadow(painter, disc(outer), outer, blur);
                              painter.save();
                              // Clear wipes whatever the painter draws on, so the band needs a
                              // transparent picture of its own. The mode has to be restored before
                              // the band is drawn, or the band would erase too.
                              painter.setCompositionMode(QPainter::CompositionMode_Clear);
                              fill_disc(painter, radius, Qt::black);
                              painter.restore();
                              draw_rim_band(painter, radius, width, bulb_count);
                          }};
    return {well, band};
}

stage::Art wheel_gloss_art(double radius)
{
    return {
        disc(radius), [radius](QPainter& painter) {
            // The light sits 0.65 of the radius off centre, so a gradient of 1.65 just reaches the
            // far edge.
            fill_disc(
                painter, radius,
                radial_brush(
                    polar(radius * 0.65, -25), radius * 1.65,
                    {{0, faded(Qt::white, 0.17)}, {0.5, faded(Qt::white, 0)}, {1, faded(Qt::black, 0.15)}}));
            draw_ring(painter, radius * 0.96,
                      radial_brush({}, radius, {{0.92, faded(Qt::black, 0)}, {1, faded(Qt::black, 0.42)}}),
                      radius * 0.08);
        }};
}

stage::Art wheel_hub_art(double radius, const QColor& colour)
{
    const double blur = radius * 0.14;
    return {grown(disc(radius), shadow_reach(blur)), [=](QPainter& painter) {
                const double inside = radius * 0.87;
                draw_shadow(painter, disc(radius), radius, blur);
                fill_disc(painter, radius, gold_brush());
                fill_disc(
                    painter, inside,
                    radial_brush({0, -0.45 * radius}, 1.4 * radius,
                                 {{0, lightened(colour, 0.12)}, {0.5, colour}, {1, darkened(colour, 0.65)}}));
                draw_ring(painter, inside, faded(Qt::black, 0.5), radius * 0.025);
                draw_ring(painter, radius * 0.79, faded(palette::gold, 0.35), radius * 0.014);
            }};
}

stage::Art wheel_pointer_art(double length)
{
    const double head = length * 0.33;
    const QPointF centre{0, head - length};
    return {grown({-head, -length, 2 * head, length}, length * 0.14), [=](QPainter& painter) {
                QPainterPath drop;
                // The path starts at the origin, so a line joins the tip to the arc, and closing
                // it adds the other side. The arc goes over the top from 29 degrees below level on
                // the right to 29 below on the left. That is close to where tangents from the tip
                // touch the head, acos(0.33 / 0.67) = 60.5 degrees from straight down, so the
                // sides join without a visible corner.
                drop.arcTo(disc(head).translated(centre), -29, 238);
                drop.closeSubpath();
                for (const double spread : {0.16, 0.1, 0.04})
                    painter.strokePath(drop.translated(0, length * 0.04),
                                       QPen(faded(Qt::black, 0.16), length * spread, Qt::SolidLine,
                                            Qt::RoundCap, Qt::RoundJoin));
                painter.fillPath(drop, gold_ink());
                painter.strokePath(drop, QPen(darkened(palette::dark_gold, 0.4), length * 0.02));
                const double jewel = head * 0.56;
                fill_disc(painter, jewel * 1.15, palette::dark_gold, centre);
                fill_disc(
                    painter, jewel,
                    radial_brush(centre - QPointF(0.3, 0.35) * jewel, 1.3 * jewel,
                                 {{0, QColor(0xffb0a8)}, {0.4, QColor(0xe02a38)}, {1, QColor(0x6d0a14)}}),
                    centre);
            }};
}

stage::Art wheel_highlight_art(double inner_radius, double radius, int segment_count)
{
    // Centred on angle 0, for the caller to turn: 37 segments give 4.86 degrees to either side.
    const double half = 180.0 / segment_count;
    const QPainterPath shape = sector(inner_radius, radius, {-half, half});
    constexpr int reach = 9;
    return {grown(shape.boundingRect(), reach), [shape](QPainter& painter) {
                const auto line = [&](const QColor& colour, double width) {
                    painter.strokePath(shape,
                                       QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                };
                painter.fillPath(shape, faded(palette::pale_gold, 0.12));
                // A stroke reaches half its width to either side, so the widest, 18, just fills
                // the `reach` of 9. Eight faint layers add up towards the outline.
                for (int spread = reach; spread > 1; --spread)
                    line(faded(palette::gold, 0.1), 2 * spread);
                line(palette::pale_gold, 3);
            }};
}

WheelLights::WheelLights(double radius, double width, int bulb_count) : Clip(chase_groups * chase_frames + 2)
{
    set_pointer_transparent(true);
    const double bulb = width * 0.23;
    const stage::Art bright{disc(2.6 * bulb),
                            [bulb](QPainter& painter) { draw_bulb(painter, {}, bulb, 0.95); },
                            art_key("bulb", bulb)};
    for (int i = 0; i < bulb_count; ++i)
        decorate(bright, bulb_position(radius, width, i, bulb_count));
    set_pose([this, bulb_count](int frame) {
        for (int i = 0; i < bulb_count; ++i)
            children()[i]->set_visible(frame > 1 && i % chase_groups == (frame - 2) / chase_frames);
    });
    set_script(frame_count(), [this] { goto_and_play(2); });
}

void draw_number_wheel(QPainter& painter, const WheelFace& face)
{
    const auto draw = [&painter](const stage::Art& layer, QPointF position = {}) {
        painter.save();
        painter.translate(position);
        layer.draw(painter);
        painter.restore();
    };
    draw(wheel_rim_art(face.radius, face.radius * 0.14));
    draw(wheel_face_art(face));
    draw(wheel_gloss_art(face.radius));
    draw(wheel_hub_art(std::max(face.inner_radius, face.radius * 0.32)));
    // The tip reaches 0.09 of the radius into the face, and the head ends at 0.91 + 0.28 = 1.19,
    // just past the rim's 1.14.
    draw(wheel_pointer_art(face.radius * 0.28), {0, -face.radius * 0.91});
}

} // namespace quelmarin::ui
