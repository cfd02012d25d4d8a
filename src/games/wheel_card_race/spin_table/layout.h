#pragma once

#include <QRectF>

/// Where the two spin wheels put things: the wheel on the left, three rows on the right.
namespace quelmarin::games::wheel_card_race::layout {

inline constexpr QPointF wheel_centre{300, 376};
inline constexpr double wheel_radius = 232;
inline constexpr double rim_width = 28;
inline constexpr double hub_radius = 88;
/// Announcements cover the foot of the wheel, so that board, hub and pointer stay in view.
inline constexpr QPointF notice_centre{300, 566};

inline constexpr QRectF history_row{610, 88, 732, 58};
inline constexpr QRectF board{610, 164, 732, 380};
/// For each game's own controls.
inline constexpr QRectF deck{610, 562, 732, 82};

} // namespace quelmarin::games::wheel_card_race::layout
