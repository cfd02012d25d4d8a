/*
 * Declares the function that returns this table's `GameModule` for the session.
 */
#pragma once

#include "session/game_entry.h"

namespace quelmarin::games::wheel_card_race::andar_bahar {

session::GameModule game_module();

} // namespace quelmarin::games::wheel_card_race::andar_bahar
