#pragma once

#include "session/game_entry.h"
#include "stage/clip.h"

/// The horses and their riders, who face right. The origin is on the ground below the girth, and
/// `scale` is in points to the centimetre.
namespace quelmarin::games::wheel_card_race::horse_race {

inline constexpr QColor turf{0x2f, 0x7d, 0x32};

/// Pose 0 stands; the others are one stride.
inline constexpr int stride_poses = 12;
/// From the girth to the nose at a gallop, in centimetres.
inline constexpr double nose_reach = 180;

enum class Figure { horse, rider, both };

/// A clip that stands on frame 1 and, once it plays, goes round the stride without coming back there.
class Stride : public stage::Clip {
public:
    /// Clips that are in different `phase` are out of step with each other.
    Stride(const std::function<stage::Art(int pose)>& art_of, int phase = 0);
};

stage::Art figure_art(Figure figure, int variant, int pose, double scale);
/// What tells a horse from the others of its variant, and the turf that it kicks up.
stage::Art saddle_cloth_art(int horse, int pose, double scale);
stage::Art ground_shadow_art(double scale);
/// Around the figure in all its poses.
QRectF figure_bounds(Figure figure, double scale);

/// Sky, a hedge, the rail and turf, for a horse to gallop in front of.
void draw_backdrop(QPainter& painter, const QRectF& box);
/// A horse with its rider and its number, before the backdrop.
void draw_portrait_card(QPainter& painter, int horse, const QRectF& box);

/// That of its saddle cloth, which it wears wherever its number is shown.
QColor colour_of(int horse);
void draw_number_plate(QPainter& painter, int horse, const QRectF& box);

session::Emblem emblem();

} // namespace quelmarin::games::wheel_card_race::horse_race
