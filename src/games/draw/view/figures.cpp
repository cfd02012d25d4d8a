/*
 * Paints the figures, colours and numbers that stand for the positions, so that they look alike at
 * every size. The functions keep no state: they work from the skin and an index from 0 to 11.
 */
#include "games/draw/view/figures.h"

#include "ui/paint.h"

namespace quelmarin::games::draw {

QBrush metal_brush(const Skin& skin)
{
    if (skin.style == Skin::Style::wheel)
        return ui::gold_brush();
    QLinearGradient copper(0, 0, 1, 1);
    // In object mode the coordinates run from 0 to 1 across the bounding box of whatever is
    // painted, so one brush fits a ring of any size.
    copper.setCoordinateMode(QGradient::ObjectMode);
    copper.setStops({{0.1, QColor(0xffe2c0)},
                     {0.38, QColor(0xe8964e)},
                     {0.68, QColor(0x8a4014)},
                     {0.92, QColor(0xf0ac6c)}});
    return copper;
}

QString figure_name(const Skin& skin, int position)
{
    return QString(skin.figures[position].name).toUpper();
}

void draw_figure(QPainter& painter, const Skin& skin, int position, const QRectF& box)
{
    stage::draw_svg(painter, skin.prefix + '/' + skin.figures[position].name, box);
}

QBrush enamel_brush(const Skin& skin, int position, QPointF centre, double radius)
{
    const QColor& colour = skin.figures[position].colour;
    return ui::radial_brush(
        centre, radius, {{0, ui::lightened(colour, 0.24)}, {0.55, colour}, {1, ui::darkened(colour, 0.5)}});
}

stage::Art token_art(const Skin& skin, int position, double radius)
{
    return {ui::disc(radius),
            [&skin, position, radius](QPainter& painter) {
                // The gradient ends a tenth beyond the disc, so the darkest shade is not quite
                // reached: the edge lies at 1 / 1.1 = 0.91, about four fifths of the way from the
                // plain colour to the dark one.
                ui::fill_disc(painter, radius, enamel_brush(skin, position, {}, radius * 1.1));
                ui::draw_ring(painter, radius - 0.6, metal_brush(skin), 1.2);
                draw_figure(painter, skin, position, ui::disc(radius * 0.76));
            },
            ui::art_key("token", skin.prefix, position)};
}

void draw_number(QPainter& painter, const Skin& skin, int position, QPointF centre, double radius)
{
    const QRectF box = ui::disc(radius).translated(centre);
    // A corner radius of half the box's side turns the box into a circle.
    ui::fill_box(painter, box, radius, ui::palette::night);
    ui::outline_box(painter, box, radius, metal_brush(skin), radius / 9);
    stage::draw_text(painter, box, QString::number(position + 1), ui::value_style(radius * 1.08));
}

} // namespace quelmarin::games::draw
