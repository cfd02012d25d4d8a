#pragma once

#include "stage/art.h"
#include "ui/segments.h"

/// A roulette wheel in layers, back to front: bowl, face, gloss, ornament, ball. Only the face and
/// the ornament turn. All are centred on the origin.
namespace quelmarin::ui {

/// The outer edge of each band, from the outside in.
struct RouletteRadii {
    double rim;
    double track;
    double numbers; ///< The turning face ends here.
    double pockets;
    double cone;

    /// The usual proportions.
    static constexpr RouletteRadii of_rim(double rim)
    {
        return {rim, rim * 0.865, rim * 0.715, rim * 0.57, rim * 0.445};
    }
    /// The usual proportions, sized so that a ball at `radius` lies in the middle of the pockets.
    static constexpr RouletteRadii of_resting_ball(double radius)
    {
        return of_rim(radius / of_rim(1).resting_ball());
    }

    constexpr double resting_ball() const { return (pockets + cone) / 2; }
    constexpr double running_ball() const { return track - (track - numbers) * 0.25; }
};

inline constexpr QColor mahogany{0x8a, 0x4a, 0x22};

/// With its shadow on the table.
stage::Art roulette_bowl_art(const RouletteRadii& radii, const QColor& wood = mahogany);
stage::Art roulette_face_art(const RouletteRadii& radii, std::vector<Segment> pockets,
                             const QColor& wood = mahogany);
/// The light on the face, which stays where it is while the face turns.
stage::Art roulette_gloss_art(const RouletteRadii& radii);
/// The four-armed turret.
stage::Art roulette_ornament_art(const RouletteRadii& radii);
stage::Art roulette_ball_art(double radius = 8);

/// All layers but the ball in one still picture, as for a lobby tile.
void draw_roulette_wheel(QPainter& painter, const RouletteRadii& radii, const std::vector<Segment>& pockets,
                         const QColor& wood = mahogany);

} // namespace quelmarin::ui
