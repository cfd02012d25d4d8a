#pragma once

#include "session/game_entry.h"
#include "stage/clip.h"
#include "ui/number_wheel.h"

namespace quelmarin::games::coupon_wheels::target {

/// What tells one target wheel from another across the room.
struct Skin {
    const char* title;
    QColor table;
    QColor even; ///< The colour of the even numbers,
    QColor odd;  ///< and that of the odd ones.

    QColor colour_of(double number) const;
};

session::Emblem emblem_of(const Skin& skin);

inline constexpr double wheel_radius = 228;
inline constexpr double rim_width = 28;
inline constexpr double hub_radius = 66;

/// The ten numbers around the rings of a target.
stage::Art face_art(const Skin& skin, double radius);
/// What the hub shows of a multiplier; a star for none.
stage::Art multiplier_art(int multiplier);
/// A frame around the number at the pointer, with a gem at its foot.
stage::Art diamond_art();

/// A number to stake on, as a small target. Playing, it marks the winning number.
class Position : public stage::Clip {
public:
    static constexpr int empty_frame = 1;
    static constexpr int lit_frame = 6;
    /// Where the stake's text belongs.
    static constexpr QRectF stake_box{-46, 46, 92, 32};

    Position(int number, const QColor& colour);
};

/// Stars around the wheel that twinkle while the clip plays.
class Stars : public stage::Clip {
public:
    Stars();
};

} // namespace quelmarin::games::coupon_wheels::target
