/*
 * Declares the function that makes the horse race's game module.
 */
#pragma once

#include "session/game_entry.h"

namespace quelmarin::games::wheel_card_race::horse_race {

session::GameModule game_module();

} // namespace quelmarin::games::wheel_card_race::horse_race
