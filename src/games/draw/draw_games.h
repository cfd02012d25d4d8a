/*
 * Gives each of the two draw games its own module.
 */
#pragma once

#include "session/game_entry.h"

namespace quelmarin::games::draw {

session::GameModule rizuvizu();
session::GameModule duzud();

} // namespace quelmarin::games::draw
