/*
 * Sets up three wheels of ten numbers and a game of three-digit numbers as coupon games, which
 * differ only in the rules they hand to the table.
 */
#include "standin/games/coupon/wheel_tables.h"

#include "standin/games/coupon/coupon_table.h"

namespace quelmarin::standin {

namespace {

CouponRules target_wheel(const QString& game_code, double minimum_total, std::vector<int> multipliers)
{
    return {.game_code = game_code,
            .result_count = 10,
            .stake_lists = {{"bet_values", 10}},
            .payout = [](const Stakes& stakes, int number) { return 9 * stakes[number]; },
            .minimum_total = minimum_total,
            .multipliers = std::move(multipliers)};
}

CouponRules digit_game()
{
    constexpr int singles = 10;
    constexpr int doubles = 100;
    constexpr int triples = 1000;
    // The offsets follow the order of the stake lists below: singles at 0, doubles at 10, triples
    // at 110. A draw of 472 pays the stakes at 2, 82 and 582, so 1 on each returns 9 + 90 + 900 =
    // 999.
    const auto payout = [](const Stakes& stakes, int number) {
        return 9 * stakes[number % singles] + 90 * stakes[singles + number % doubles] +
               900 * stakes[singles + doubles + number];
    };
    // Without multipliers, the bonus of each draw stays 1.
    return {
        .game_code = "G-22",
        .result_count = triples,
        .stake_lists = {{"single_bet", singles, "single"},
                        {"double_bet", doubles, "double"},
                        {"triple_bet", triples, "triple"}},
        .payout = payout,
        .round_seconds = 90,
        .more_histories = {{"history_single", [](const CouponDraw& draw) { return draw.number % singles; }},
                           {"history_double", [](const CouponDraw& draw) { return draw.number % doubles; }}}};
}

} // namespace

void open_coupon_wheels(House& house)
{
    house.open<CouponTable>(target_wheel("G-18", 10, {2}));
    house.open<CouponTable>(target_wheel("G-26", 10, {2}));
    house.open<CouponTable>(target_wheel("G-21", 1, {2, 4}));
    house.open<CouponTable>(digit_game());
}

} // namespace quelmarin::standin
