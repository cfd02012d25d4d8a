/*
 * Draws the shared backdrop as one opaque, keyed decoration, and supplies the emblem and the exit
 * button separately. The cloth, frame and note are painted in stage coordinates; then the origin
 * moves to the emblem's centre, and rays, chips, emblem and name follow from back to front.
 */
#include "session/brand.h"

#include "ui/chips.h"
#include "ui/paint.h"
#include "ui/segments.h"
#include "ui/table.h"

namespace quelmarin::session {
namespace {

using namespace ui;

constexpr double emblem_size = 310;
constexpr QPointF emblem_centre{420, 284};

/// Light that spreads from the origin.
void draw_rays(QPainter& painter)
{
    constexpr int count = 24;
    // The pitch is 15 degrees, and each ray takes 0.22 of it to either side: ray 0 runs from -3.3
    // to 3.3.
    constexpr double pitch = 360.0 / count;
    constexpr double reach = 720;
    const QColor light(0x8f, 0xdc, 0xf0);

    // One by one: a path with this many long edges overflows the rasteriser, which then starts over.
    const QBrush fading = radial_brush({}, reach, {{0.15, faded(light, 0.11)}, {1, faded(light, 0)}});
    for (int ray = 0; ray < count; ++ray)
        painter.fillPath(sector(120, reach, {(ray - 0.22) * pitch, (ray + 0.22) * pitch}), fading);
    fill_disc(painter, 300, radial_brush({}, 300, {{0.3, faded(light, 0.3)}, {1, faded(light, 0)}}));
    draw_ring(painter, 156, faded(palette::gold, 0.45), 1);
    draw_ring(painter, 163, faded(palette::gold, 0.18), 1);
}

/// Chips fanned out on both sides of the emblem, the outermost lowest in the pile.
void draw_chip_wings(QPainter& painter)
{
    struct Pair {
        QPointF offset;
        double radius;
        int left;
        int right;
    };
    constexpr std::array pairs{Pair{{262, 84}, 31, 1000, 500}, Pair{{216, 66}, 41, 50, 100},
                               Pair{{156, 44}, 53, 5, 10}};

    // Order matters: each later pair is larger, sits closer in and covers part of the one before.
    for (const auto& [offset, radius, left, right] : pairs) {
        for (const auto& [side, value] : {std::pair{-1, left}, std::pair{1, right}}) {
            painter.save();
            // The side mirrors x alone: the first pair puts the 1000 chip at -262 and the 500 chip
            // at 262, both at a height of 84.
            painter.translate(side * offset.x(), offset.y());
            draw_chip(painter, radius, chip_colour(value), {});
            draw_icon(painter, icon::star, disc(radius * 0.36), palette::dark_gold);
            painter.restore();
        }
    }
}

void draw_name(QPainter& painter)
{
    // The box is 130 high around 218 and so ends at 283, just above the gold rule at 284.
    const QRectF name = stage::centred(620, 130).translated(0, 218);
    stage::TextStyle shadow = title_style(96);
    shadow.ink = faded(Qt::black, 0.5);
    // Drawn first and 4 lower, so that the name covers all but its edge.
    stage::draw_text(painter, name.translated(0, 4), brand_name, shadow);
    stage::draw_text(painter, name, brand_name, title_style(96));

    draw_gold_rule(painter, {-280, 284, 560, 1.5});
    stage::TextStyle motto = caption_style(15);
    motto.ink = palette::ivory;
    motto.spacing = 4.5;
    stage::draw_text(painter, stage::centred(620, 30).translated(0, 310), "ROULETTE · WHEELS · CARDS · RACES",
                     motto);
}

void draw_brand(QPainter& painter)
{
    // Reaches one unit past the stage on each side, as a node declared opaque must leave no edge
    // uncovered.
    draw_table(painter, grown(stage::area, 1), deep_sea);
    outline_box(painter, grown(stage::area, -10), 14, faded(palette::gold, 0.4));
    stage::draw_text(painter, {0, stage::height - 52, stage::width, 24}, amusement_note, caption_style(12));

    // Everything after this counts from the emblem's centre, so anything placed in stage
    // coordinates has to be drawn before it.
    painter.translate(emblem_centre);
    draw_rays(painter);
    draw_chip_wings(painter);
    stage::draw_svg(painter, "emblem", disc(emblem_size / 2));
    draw_name(painter);
}

} // namespace

stage::Art emblem_art(double size)
{
    return stage::svg_art("emblem", disc(size / 2));
}

stage::Node& add_brand(stage::Node& root)
{
    // Keyed, so that the login takes over the start-up screen's pixels.
    return root.decorate({.bounds = stage::area, .draw = draw_brand, .key = "brand", .opaque = true});
}

Button& add_exit_button(stage::Node& root, const QString& name)
{
    return root.add<Button>(name, {stage::width - 50, 50}, icon_button(icon::power));
}

} // namespace quelmarin::session
