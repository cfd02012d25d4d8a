#pragma once

#include "games/wheel_card_race/chip_stack.h"
#include "stage/clip.h"

namespace quelmarin::games::wheel_card_race {

/// The place of one number on the board. Its origin is where the chips stand.
class NumberPosition : public stage::Clip {
public:
    /// Around the origin, in stage points.
    static constexpr QRectF box{-58, -124, 116, 186};

    NumberPosition(int number, double chip_scale);

    void show_stake(double value) { stack_.display(value); }
    void set_winning(bool winning) { halo_.set_visible(winning); }

private:
    stage::Node& face_;
    stage::Node& halo_;
    ChipStack stack_;
};

} // namespace quelmarin::games::wheel_card_race
