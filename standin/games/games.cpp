#include "standin/games/games.h"

#include "standin/games/wheel_card_race/spin_wheels.h"

namespace quelmarin::standin {

/// One line for each family of games.
void open_games(House& house)
{
    open_spin_wheels(house);
}

} // namespace quelmarin::standin
