#pragma once

#include "games/wheel_card_race/andar_bahar/rules.h"
#include "session/game_entry.h"

namespace quelmarin::games::wheel_card_race::andar_bahar {

inline constexpr QColor table_red{0x9c, 0x14, 0x1c};

constexpr QColor colour_of(Side side)
{
    return side == Side::andar ? QColor(0x1d, 0x4f, 0xa8) : QColor(0x0f, 0x7a, 0x5c);
}

/// The table with its arch, the fanned deck and the headings.
stage::Art cloth_art();
/// The outline in which a card will lie.
void draw_card_slot(QPainter& painter, QPointF centre, QSizeF size);
session::Emblem emblem();

} // namespace quelmarin::games::wheel_card_race::andar_bahar
