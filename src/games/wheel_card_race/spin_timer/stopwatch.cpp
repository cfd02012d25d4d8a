/*
 * Paints the stopwatch look of the wheel: a steel case with pushers and second marks, a pair of
 * hands for the hub, and an emblem that combines both with the wheel's face. The helpers draw
 * around the origin, so the painter has to be centred on the watch before they are called. Sizes
 * are fractions of the radius or width passed in, which lets the same art serve the large wheel
 * and the small emblem.
 */
#include "games/wheel_card_race/spin_timer/stopwatch.h"

#include "games/wheel_card_race/spin_table/looks.h"
#include "games/wheel_card_race/spin_timer/spin_timer_rules.h"
#include "ui/paint.h"

namespace quelmarin::games::wheel_card_race {
namespace {

// In ObjectMode the gradient runs from corner to corner of whatever shape is filled, so one brush
// suits both the narrow stems and the wide ring.
QBrush steel_brush()
{
    QLinearGradient steel(0, 0, 1, 1);
    steel.setCoordinateMode(QGradient::ObjectMode);
    steel.setStops(
        {{0, QColor(0xffffff)}, {0.35, QColor(0xb4c2d8)}, {0.65, QColor(0x5d6c88)}, {1, QColor(0xdbe4f2)}});
    return steel;
}

/// A knurled button on a stem, standing on the case at `degrees`.
void draw_pusher(QPainter& painter, double outer, double size, double degrees)
{
    // The pusher is drawn upright above the centre and the painter is turned instead. save() and
    // restore() keep that turn from reaching whatever is drawn next.
    painter.save();
    painter.rotate(degrees);
    // The stem begins inside the case: with outer 86 and size 16 it spans y -95.6 to -79.6, and
    // the head spans -105.2 to -92.4, so the pieces overlap without gaps.
    painter.fillRect(QRectF(-size * 0.4, -outer - size * 0.6, size * 0.8, size), steel_brush());
    const QRectF head(-size * 0.85, -outer - size * 1.2, size * 1.7, size * 0.8);
    ui::fill_box(painter, head, size * 0.2, ui::gold_brush());
    for (int groove = -2; groove <= 2; ++groove)
        painter.fillRect(
            QRectF((groove * 0.28 - 0.03) * size, head.top() + size * 0.12, size * 0.06, size * 0.56),
            ui::faded(ui::palette::on_gold, 0.4));
    painter.restore();
}

void draw_second_marks(QPainter& painter, double middle, double width)
{
    // Forty seconds share the full circle, so the marks are 9 degrees apart and the stronger ones,
    // at each fifth second, 45 degrees.
    for (int second = 0; second < spin_timer_rules::round_length; ++second) {
        const bool major = second % 5 == 0;
        const double reach = width * (major ? 0.26 : 0.15);
        const double angle = 360.0 * second / spin_timer_rules::round_length;
        painter.setPen(QPen(major ? ui::palette::gold : QColor(0xc9d8f5), width * (major ? 0.17 : 0.08),
                            Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(ui::polar(middle - reach, angle), ui::polar(middle + reach, angle));
    }
    // The pen is taken off again so that shapes filled afterwards get no outline.
    painter.setPen(Qt::NoPen);
}

void draw_hand(QPainter& painter, double length, double width, double degrees)
{
    // The hand is a kite whose tail reaches 22 percent of its length behind the centre.
    painter.setBrush(ui::gold_ink());
    painter.drawPolygon(QPolygonF({ui::polar(length, degrees), ui::polar(width, degrees + 90),
                                   ui::polar(length * 0.22, degrees + 180), ui::polar(width, degrees - 90)}));
}

} // namespace

stage::Art stopwatch_case_art(double radius, double width)
{
    const double outer = radius + width;
    const double blur = outer * 0.06;
    // The lambda copies its values because it paints after this function has returned.
    return {ui::grown(ui::disc(outer), ui::shadow_reach(blur)), [=](QPainter& painter) {
                ui::draw_shadow(painter, ui::disc(outer), outer, blur);
                // The pushers come before the disc, which covers the inner ends of their stems.
                for (const double degrees : {-42, 42})
                    draw_pusher(painter, outer, width, degrees);
                ui::fill_disc(painter, outer - 1, ui::palette::night);
                ui::draw_ring(painter, radius + width / 2, steel_brush(), width);
                // The dark band takes 64 percent of the ring's width, leaving a steel edge of 18
                // percent on either side. The longest marks span 52 percent and so stay inside the
                // band.
                ui::draw_ring(painter, radius + width / 2,
                              ui::vertical_brush(QColor(0x14264f), QColor(0x060c1e)), width * 0.64);
                draw_second_marks(painter, radius + width / 2, width);
            }};
}

stage::Art stopwatch_hands_art(double radius)
{
    return {ui::disc(radius), [radius](QPainter& painter) {
                // Steps of 30 degrees give twelve dots, with larger ones at the four quarters.
                for (int degrees = 0; degrees < 360; degrees += 30)
                    ui::fill_disc(painter, radius * (degrees % 90 == 0 ? 0.06 : 0.035), ui::palette::gold,
                                  ui::polar(radius * 0.9, degrees));
                draw_hand(painter, radius * 0.55, radius * 0.11, -58);
                draw_hand(painter, radius * 0.8, radius * 0.09, 54);
                ui::fill_disc(painter, radius * 0.13, ui::gold_brush());
                ui::fill_disc(painter, radius * 0.05, ui::palette::on_gold);
            }};
}

session::Emblem spin_timer_emblem()
{
    return {spin_timer_navy, [](QPainter& painter) {
                constexpr double radius = 72;
                constexpr double width = 14;
                painter.save();
                painter.translate(0, 7);
                // A third pusher, upright between the two of the case, is drawn first so that the
                // case covers its stem.
                draw_pusher(painter, radius + width, 16, 0);
                draw_art(painter, stopwatch_case_art(radius, width));
                draw_art(painter, ui::wheel_face_art(ten_number_face(radius)));
                draw_art(painter, ui::wheel_hub_art(35, spin_timer_navy));
                draw_art(painter, stopwatch_hands_art(26));
                painter.restore();
            }};
}

} // namespace quelmarin::games::wheel_card_race
