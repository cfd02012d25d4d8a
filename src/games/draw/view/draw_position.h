#pragma once

#include "games/draw/skin.h"
#include "ui/chips.h"

namespace quelmarin::games::draw {

/// One of the twelve places to bet on, centred on its position: empty on frame 1, staked on frame 2.
class DrawPosition : public stage::Clip {
public:
    DrawPosition(const Skin& skin, int position);

    void Show_BetPos_Value(double value);
    void set_shaded(bool shaded) { shade_.set_visible(shaded); }

private:
    stage::Node& shade_;
    ui::StakeChip& chip_;
};

/// The light that shows around a position from behind it.
stage::Art halo_art(const Skin& skin);

} // namespace quelmarin::games::draw
