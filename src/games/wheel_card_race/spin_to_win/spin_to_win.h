/*
 * Declares the function that supplies this game's module to callers.
 */
#pragma once

#include "session/game_entry.h"

namespace quelmarin::games::wheel_card_race {

session::GameModule spin_to_win();

} // namespace quelmarin::games::wheel_card_race
