/*
 * Declares the function that supplies this game's module to the session.
 */
#pragma once

#include "session/game_entry.h"

namespace quelmarin::games::double_chance {

session::GameModule game_module();

} // namespace quelmarin::games::double_chance
