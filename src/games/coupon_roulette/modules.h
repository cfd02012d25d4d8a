/*
 * Declares the makers of the two roulette tables' game modules.
 */
#pragma once

#include "session/game_entry.h"

namespace quelmarin::games::roulette {

session::GameModule single_zero_module();
session::GameModule double_zero_module();

} // namespace quelmarin::games::roulette
