#pragma once

#include "support/rig.h"

/// A typical round of each game against the stand-in, for the benchmark and the gallery.
namespace quelmarin::showcase {

struct Scene {
    QString game_code;
    QString name;
    QString way_out;
    /// Clicked in turn right after entering: they place the stakes and, where the player does that, spin.
    QStringList clicks;
    /// When, after the clicks, the game is at its best.
    stage::Duration picture_after{};
};

const std::vector<Scene>& scenes();

/// From the entry into a game's first round to the end of the slowest game's show.
inline constexpr stage::Duration whole_round = 110s;

void place_stakes(support::Rig& rig, const Scene& scene);

} // namespace quelmarin::showcase
