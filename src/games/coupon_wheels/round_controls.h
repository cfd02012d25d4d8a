#pragma once

#include "games/coupon_round/coupon_controls.h"
#include "ui/effects.h"
#include "ui/indicators.h"

namespace quelmarin::games::coupon_wheels {

/// The time left on a dial. Playing, it blinks.
class BlinkingClock : public ui::Glow {
public:
    BlinkingClock(const QString& text_name, int round_length);

    void show_time(int seconds_left, const QString& text);
    /// Draws the dial this far from the clock's own position.
    void set_offset(QPointF offset);

private:
    ui::CountdownDial& dial_;
};

/// What each of the wheel games shows of its coupon round.
struct RoundControls : CouponControls {
    BlinkingClock* time_blink = nullptr;
};

/// Looks `idle` on frame 1, and pulses while it plays.
ui::ButtonDesign round_button(const QString& caption, ui::Look idle);

/// Fills a star of `points` points about the origin.
void draw_star(QPainter& painter, int points, double radius, double waist, const QBrush& brush);

} // namespace quelmarin::games::coupon_wheels
