/*
 * Sets up the two roulettes as coupon games, with the board deciding both the length of the stake
 * list and the payout.
 */
#include "standin/games/coupon/roulette_tables.h"

#include "standin/games/coupon/coupon_table.h"
#include "standin/games/roulette_board.h"

#include <algorithm>

namespace quelmarin::standin {

namespace {

CouponRules roulette(const QString& game_code, int pockets, const std::vector<Cover>& cloth)
{
    // The board is captured by value, since the rules outlive this call. A position returns 36
    // times the stake, shared among its numbers: 10 on a single number returns 360, on a pair 180,
    // on eighteen numbers 20.
    const auto payout = [cloth](const Stakes& stakes, int number) {
        double won = 0;
        for (std::size_t position = 0; position < cloth.size(); ++position)
            if (std::ranges::count(cloth[position], number) > 0)
                won += stakes[position] * 36 / static_cast<double>(cloth[position].size());
        return won;
    };
    return {.game_code = game_code,
            .result_count = pockets,
            .stake_lists = {{"bet_values", cloth.size()}},
            .payout = payout,
            .multipliers = {2, 3}};
}

} // namespace

void open_coupon_roulettes(House& house)
{
    house.open<CouponTable>(roulette("G-20", 37, single_zero_board()));
    house.open<CouponTable>(roulette("G-19", 38, double_zero_board()));
}

} // namespace quelmarin::standin
