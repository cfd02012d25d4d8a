/*
 * Declares the call that opens the two draw games.
 */
#pragma once

#include "standin/house.h"

namespace quelmarin::standin {

void open_draw_games(House& house);

} // namespace quelmarin::standin
