#pragma once

#include "games/wheel_card_race/andar_bahar/rules.h"
#include "stage/art.h"

namespace quelmarin::games::wheel_card_race::andar_bahar {

/// The cards are dealt down the middle. The bets on the house card's rank lie to the left of them, and
/// those on its suit to the right.
namespace layout {

inline constexpr double axis = 684;
inline constexpr QSizeF card_size{83, 116};
inline constexpr QPointF house_slot{axis, 450};

constexpr QPointF slot_of(Side side)
{
    return {axis, side == Side::andar ? 300.0 : 575.0};
}

inline constexpr QRectF arch{axis - 252, 77, 504, 578};
inline constexpr QPointF upper_notice{axis, 203};
inline constexpr QPointF middle_notice{axis, 440};

/// Of a grid of four by four that begins at `left`.
constexpr QRectF cell(double left, int column, int row, int columns = 1)
{
    constexpr double gap = 8;
    constexpr QSizeF size{95, 132};
    return {left + column * (size.width() + gap), 103 + row * (size.height() + gap),
            columns * (size.width() + gap) - gap, size.height()};
}

inline constexpr double left_wing = 16;
inline constexpr double right_wing = 948;
inline constexpr QRectF history = cell(right_wing, 0, 0, 4).adjusted(0, 0, -92, 0);
inline constexpr QPointF dial{history.right() + 50, history.center().y()};

/// Each suit lies above its colour.
constexpr QRectF box_of(int at)
{
    using namespace position;
    if (at == andar || at == bahar)
        return stage::centred(476, 124).translated(slot_of(at == andar ? Side::andar : Side::bahar));
    if (at == red || at == black)
        return cell(right_wing, at == red ? 0 : 2, 3, 2);
    if (at >= hearts && at <= clubs)
        return cell(right_wing, (at - hearts) / 2 * 2, 1 + (at - hearts) % 2, 2);
    const int place = at < rank_count ? at : rank_count + at - small;
    return cell(left_wing, place % 4, place / 4);
}

} // namespace layout

} // namespace quelmarin::games::wheel_card_race::andar_bahar
