#pragma once

#include "games/wheel_card_race/horse_race/rules.h"
#include "stage/stage.h"
#include "ui/table.h"

/// The course, seen from a camera that runs beside it. All is in stage points.
namespace quelmarin::games::wheel_card_race::horse_race {

/// What the race covers: all but the top bar.
inline constexpr QRectF course_area{0, ui::top_bar_height, stage::width, stage::height - ui::top_bar_height};
/// How far the ground moves in a frame at a gallop.
inline constexpr double gallop_speed = 30;
/// A horse's nose is so far ahead of its `x`.
inline constexpr double nose_lead = 60;
/// From a lane to the next nearer one. The camera looks across the track at a slight angle.
inline constexpr QPointF lane_step{-10, 39};

/// Where the place `x` of the track lies in a lane. Lane 0 is the farthest; fractions lie between.
constexpr QPointF on_track(double x, double lane)
{
    constexpr double nearest_y = 703;
    return QPointF(x, nearest_y) - lane_step * (horse_count - 1 - lane);
}

/// Sky, trees, stands, rails and turf, which pass the faster the nearer they are.
class Racecourse : public stage::Node {
public:
    Racecourse();

    /// Shows the course from so far down the track.
    void set_camera(double distance);

private:
    struct Layer {
        stage::Node* node;
        double period;
        double parallax;
    };

    std::vector<Layer> layers_;
};

/// The far side of the course as one still picture that fills the width of `box`.
void draw_panorama(QPainter& painter, const QRectF& box);
/// The line across the turf and the winning post, with the line at the nose of a horse at `finish_x`.
stage::Art finish_line_art();

} // namespace quelmarin::games::wheel_card_race::horse_race
