#pragma once

#include "session/game_entry.h"

/// The spin timer's wheel is cased as a stopwatch.
namespace quelmarin::games::wheel_card_race {

inline constexpr QColor spin_timer_navy{0x1d, 0x3f, 0x8f};

/// The steel case around a face of `radius`, with a mark for each second of a round and two pushers.
stage::Art stopwatch_case_art(double radius, double width);
stage::Art stopwatch_hands_art(double radius);
session::Emblem spin_timer_emblem();

} // namespace quelmarin::games::wheel_card_race
