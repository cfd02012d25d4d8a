#include "standin/games/games.h"

#include "standin/games/coupon/roulette_tables.h"
#include "standin/games/coupon/wheel_tables.h"
#include "standin/games/draw/draw_desk.h"
#include "standin/games/live_roulette/live_roulette.h"
#include "standin/games/wheel_card_race/andar_bahar.h"
#include "standin/games/wheel_card_race/double_chance.h"
#include "standin/games/wheel_card_race/horse_race.h"
#include "standin/games/wheel_card_race/spin_wheels.h"

namespace quelmarin::standin {

/// One line for each family of games.
void open_games(House& house)
{
    open_draw_games(house);
    open_live_roulette(house);
    open_coupon_roulettes(house);
    open_double_chance(house);
    open_coupon_wheels(house);
    open_spin_wheels(house);
    open_horse_race(house);
    open_andar_bahar(house);
}

} // namespace quelmarin::standin
