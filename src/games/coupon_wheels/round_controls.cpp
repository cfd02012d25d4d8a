#include "games/coupon_wheels/round_controls.h"

#include "ui/paint.h"

namespace quelmarin::games::coupon_wheels {

namespace {
constexpr double clock_radius = 54;
}

BlinkingClock::BlinkingClock(const QString& text_name, int round_length)
    : Glow(ui::glow_art(ui::disc(clock_radius), clock_radius, ui::palette::warning), FirstFrame::dark, 17),
      dial_(add<ui::CountdownDial>(
          {}, {}, ui::DialDesign{.text_name = text_name, .seconds = round_length, .radius = clock_radius}))
{
    // The dial is a thing on the table; only the glow around it lets the pointer through.
    set_pointer_transparent(false);
    for (const auto& part : children())
        part->set_pointer_transparent(part.get() != &dial_);
}

void BlinkingClock::show_time(int seconds_left, const QString& text)
{
    dial_.set_seconds_left(seconds_left);
    dial_.text().set_text(text);
    // One size for every text of a length, or it would jump from tick to tick.
    dial_.text().set_style(ui::value_style(text.size() > 3 ? 25 : 40));
}

void BlinkingClock::set_offset(QPointF offset)
{
    for (const auto& part : children())
        part->set_position(offset);
}

ui::ButtonDesign round_button(const QString& caption, ui::Look idle)
{
    return {.caption = caption, .frames = ui::frames::pulsing(idle)};
}

void draw_star(QPainter& painter, int points, double radius, double waist, const QBrush& brush)
{
    QPainterPath star(ui::polar(radius, 0));
    for (int corner = 1; corner < 2 * points; ++corner)
        star.lineTo(ui::polar(corner % 2 == 0 ? radius : waist, corner * 180.0 / points));
    painter.fillPath(star, brush);
}

} // namespace quelmarin::games::coupon_wheels
