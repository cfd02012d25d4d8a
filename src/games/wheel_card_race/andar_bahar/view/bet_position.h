#pragma once

#include "games/wheel_card_race/chip_stack.h"
#include "stage/clip.h"

namespace quelmarin::games::wheel_card_race::andar_bahar {

/// A glow that swells and fades `pulses` times when it is played from frame 2, and rests dark on frame 1.
class Flash : public stage::Clip {
public:
    Flash(const QRectF& box, double radius, int pulses);
};

/// One of the 24 positions. Its origin is the spot on which the chips stand.
class BetPosition : public stage::Node {
public:
    /// Adds it in its place, under its name.
    static BetPosition& add_to(stage::Node& parent, int position);
    /// `box` is in its own points.
    BetPosition(int position, const QRectF& box);

    void show_stake(double value);
    void play_glow() { glow_.goto_and_play(2); }
    /// A winner wears a gold frame.
    void set_winning(bool winning) { winner_frame_.set_visible(winning); }

private:
    stage::Node& winner_frame_;
    Flash& glow_;
    stage::Node& stake_plate_;
    ChipStack stack_;
};

} // namespace quelmarin::games::wheel_card_race::andar_bahar
