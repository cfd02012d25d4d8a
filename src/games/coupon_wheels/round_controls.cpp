#include "games/coupon_wheels/round_controls.h"

#include "net/numbers.h"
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

void RoundControls::show_totals(const session::global& record) const
{
    total_bet_txt->set_text(net::plain(record.total_bet));
    balance_txt->set_text(net::two_decimals(record.player_credit));
}

void RoundControls::show_betting(bool open) const
{
    betting_state->set_text(open ? "Place your bets" : "Betting is closed");
    betting_state->set_colour(open ? ui::palette::win : ui::palette::ivory);
}

void RoundControls::arm_chips(const std::function<void(int)>& on_choice) const
{
    chips->set_dimmed(!on_choice);
    if (on_choice)
        chips->arm(ui::ChipRack::Trigger::click, on_choice);
    else
        chips->disarm();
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
