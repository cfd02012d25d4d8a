/*
 * Builds the pictures that both wheels' tables draw with: the colour of each number, the wheel
 * face, the multiplier badge, the star and the win card. The functions that return a stage::Art
 * pair a bounding box with a painter that works about the origin. That painter runs after its
 * maker has returned, so it captures sizes and colours by value. The win card paints its stars
 * through draw_art.
 */
#include "games/wheel_card_race/spin_table/looks.h"

#include "games/wheel_card_race/spin_table/ten_numbers.h"
#include "ui/paint.h"

#include <array>

namespace quelmarin::games::wheel_card_race {

QColor number_colour(int number)
{
    constexpr std::array<QRgb, ten_numbers::count> colours{0x12834a, 0xc62835, 0x1f63c9, 0xd2680f, 0x7b3fc0,
                                                           0x0d8f9b, 0xcf3a88, 0x5b8f16, 0x3a3fb0, 0xb07d0c};
    // The index is not checked, so `number` must lie from 0 to 9.
    return colours[number];
}

ui::WheelFace ten_number_face(double radius)
{
    ui::WheelFace face{.radius = radius, .text_size = radius * 0.27, .text_radius = radius * 0.72};
    // A segment lies at minus its rest angle, so turning the wheel by that angle brings it to the
    // pointer at 0. Number 2 rests at 144 - 72 = 72 and its segment lies at -72.
    for (int number = 0; number < ten_numbers::count; ++number)
        face.segments.push_back(
            {QString::number(number), number_colour(number), -ten_numbers::rest_angle(number)});
    return face;
}

stage::Art bonus_badge_art(int bonus, double height)
{
    if (bonus <= 1)
        return {};
    const QRectF box = stage::centred(height * 1.9, height);
    // The bounds reach 2 past the plate to hold the dark edge, which is painted 1.5 past it. The
    // key carries bonus and height because both change the picture.
    return {ui::grown(box, 2),
            [=](QPainter& painter) {
                ui::fill_box(painter, ui::grown(box, 1.5), height, ui::palette::on_gold);
                ui::fill_box(painter, box, height, ui::gold_ink());
                stage::draw_text(painter, box, QStringLiteral("%1×").arg(bonus),
                                 ui::value_style(height * 0.76, ui::palette::on_gold));
            },
            ui::art_key("bonus badge", bonus, height)};
}

stage::Art star_art(double radius)
{
    return {ui::disc(radius + 1), [radius](QPainter& painter) {
                constexpr int point_step = 72;
                // The five tips stand at 0, 72, 144, 216 and 288 degrees. The tip at 72 shares its
                // notches, at 36 and 108, with its neighbours.
                for (int angle = 0; angle < 360; angle += point_step) {
                    // Each point has a facet in the light and one in the shade.
                    for (const int side : {-1, 1}) {
                        painter.setBrush(side < 0 ? ui::palette::pale_gold : QColor(0xd3a23c));
                        painter.drawPolygon(
                            QPolygonF({QPointF(), ui::polar(radius, angle),
                                       ui::polar(radius * 0.44, angle + side * point_step / 2.0)}));
                    }
                }
            }};
}

stage::Art win_card_art(const QColor& colour)
{
    // Also the margin of the bounds, so the glow has room around the card.
    constexpr double glow = 18;
    constexpr double corner = 20;
    return {ui::grown(win_card, glow), [colour](QPainter& painter) {
                const QRectF heading(win_card.topLeft() + QPointF(0, 6), QSizeF(win_card.width(), 50));
                ui::draw_glow(painter, win_card, corner, glow, ui::faded(ui::palette::gold, 0.75));
                ui::fill_box(painter, win_card, corner,
                             ui::vertical_brush(ui::darkened(colour, 0.25), ui::darkened(colour, 0.8)));
                ui::draw_gold_frame(painter, win_card, corner, 4);
                stage::draw_text(painter, heading, "You Win", ui::title_style(36));
                for (const double side : {-1, 1}) {
                    draw_art(painter, star_art(14), heading.center() + QPointF(side * 106, 0));
                    draw_art(painter, star_art(9), heading.center() + QPointF(side * 138, 0));
                }
                ui::draw_gold_rule(painter, {heading.bottomLeft(), QSizeF(heading.width(), 1)});
            }};
}

void draw_art(QPainter& painter, const stage::Art& art, QPointF position)
{
    // Save and restore keep the shift, and the brush a picture such as the star sets, from
    // reaching what the caller paints next.
    painter.save();
    painter.translate(position);
    art.draw(painter);
    painter.restore();
}

} // namespace quelmarin::games::wheel_card_race
