#pragma once

#include "games/draw/draw_board.h"

#include <optional>

namespace quelmarin::games::draw {

inline constexpr double degrees_per_position = 360.0 / position_count;

/// The position that is nearest to the mark after `travel` degrees.
int position_at(double travel);

/// The turn of a draw's centrepiece, frame by frame. It runs up to speed, cruises until it knows where
/// to stop, and comes to rest there just before the result is shown.
class SpinMotion {
public:
    static constexpr int length = 147;

    explicit SpinMotion(int position = 0) : travel_(position * degrees_per_position) {}

    /// May come before the first step or on the way.
    void aim_at(int position) { target_ = position * degrees_per_position; }
    /// Comes to rest with the mark on a peg between two positions, naming neither.
    void aim_between() { target_ = degrees_per_position / 2; }
    /// Stays where it stopped, ready for the next spin.
    void rest();
    void step();
    double travel() const { return travel_; }

private:
    struct Braking {
        int first_step;
        double from;
        double distance;
    };

    Braking plan_braking() const;

    double travel_;
    int steps_ = 0;
    std::optional<double> target_; ///< Degrees, within one turn.
    std::optional<Braking> braking_;
};

} // namespace quelmarin::games::draw
