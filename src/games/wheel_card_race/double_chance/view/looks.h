#pragma once

#include "games/wheel_card_race/double_chance/rules.h"
#include "session/game_entry.h"
#include "ui/number_wheel.h"

namespace quelmarin::games::double_chance {

inline constexpr QColor petrol{0x0d, 0x6b, 0x7c};
// A wheel and its digits wear the same colour everywhere.
inline constexpr QColor bahar_colour{0xb8, 0x27, 0x32};
inline constexpr QColor andar_colour{0x24, 0x56, 0xb8};
inline constexpr QColor doubles_colour{0x0a, 0x45, 0x52};

/// The board lies left of this line and the wheel panel covers what is right of it, so the winning cells
/// stay in view.
inline constexpr double board_edge = 784;

/// The two rings and the hub of a wheel of `radius`.
struct WheelMeasures {
    double radius;

    constexpr double between() const { return radius * 0.69; }
    constexpr double hub() const { return radius * 0.38; }
    constexpr double rim() const { return radius * 0.11; }
};

stage::Art bahar_face_art(WheelMeasures wheel);
stage::Art andar_face_art(WheelMeasures wheel);
/// All that lies over the rings and stands still, but for the hub: gloss, the frame around the two
/// digits that count, and the pointer.
stage::Art marker_art(WheelMeasures wheel);
/// The whole wheel standing on a result, which its hub names; a star if there is none yet.
stage::Art still_wheel_art(WheelMeasures wheel, std::optional<Digits> result);

session::Emblem emblem();

} // namespace quelmarin::games::double_chance
