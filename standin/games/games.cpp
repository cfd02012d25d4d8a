#include "standin/games/games.h"

namespace quelmarin::standin {

/// One line for each family of games.
void open_games([[maybe_unused]] House& house) {}

} // namespace quelmarin::standin
