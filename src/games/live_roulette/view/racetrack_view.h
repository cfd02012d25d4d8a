#pragma once

#include "stage/clip.h"

namespace quelmarin::games::live_roulette {

/// Adds the numbers in wheel order around the four sections. Returns the spots in racetrack order:
/// clips without children that stand where their chips go, plain on frame 1 and lit on frame 2.
std::vector<stage::Clip*> add_racetrack(stage::Node& parent, QPointF centre);

} // namespace quelmarin::games::live_roulette
