/*
 * Offers one module for each table, ready for the session to list.
 */
#pragma once

#include "session/game_entry.h"

namespace quelmarin::games::live_roulette {

session::GameModule green_roulette();
session::GameModule blue_roulette();
session::GameModule roulette_spin();

} // namespace quelmarin::games::live_roulette
