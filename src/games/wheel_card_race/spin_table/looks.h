#pragma once

#include "ui/number_wheel.h"

/// The pictures that the two spin wheels share.
namespace quelmarin::games::wheel_card_race {

/// A number wears its colour on the wheel, on the board and in the history.
QColor number_colour(int number);
ui::WheelFace ten_number_face(double radius);

/// A gold plate that says "3×"; no picture for a multiplier of 1.
stage::Art bonus_badge_art(int bonus, double height);
/// A cut gold star about the origin.
stage::Art star_art(double radius);

inline constexpr QRectF win_card = stage::centred(440, 150);
/// A glowing card that says "You Win" over room for the amounts.
stage::Art win_card_art(const QColor& colour);

/// Paints a picture at `position`, for one that is made of others.
void draw_art(QPainter& painter, const stage::Art& art, QPointF position = {});

} // namespace quelmarin::games::wheel_card_race
