#pragma once

#include "session/global.h"
#include "ui/button.h"
#include "ui/chips.h"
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
struct RoundControls {
    void show_totals(const session::global& record) const;
    void show_betting(bool open) const;
    /// Without a handler the chips take no clicks, and look it.
    void arm_chips(const std::function<void(int value)>& on_choice) const;

    stage::TextField* info_txt = nullptr;
    stage::TextField* total_bet_txt = nullptr;
    stage::TextField* total_won_txt = nullptr;
    stage::TextField* balance_txt = nullptr;
    stage::TextField* betting_state = nullptr;
    BlinkingClock* time_blink = nullptr;
    ui::ChipRack* chips = nullptr;
    ui::Button* exit_btn = nullptr;
    ui::Button* previous_btn = nullptr;
    ui::Button* bet_ok_btn = nullptr;
    ui::Button* take_btn = nullptr;
};

/// Looks `idle` on frame 1, and pulses while it plays.
ui::ButtonDesign round_button(const QString& caption, ui::Look idle);

/// Fills a star of `points` points about the origin.
void draw_star(QPainter& painter, int points, double radius, double waist, const QBrush& brush);

} // namespace quelmarin::games::coupon_wheels
