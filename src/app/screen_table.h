#pragma once

#include "session/game_entry.h"

namespace quelmarin::app {

/// Every game, in lobby order.
std::vector<session::GameEntry> screen_table();

} // namespace quelmarin::app
