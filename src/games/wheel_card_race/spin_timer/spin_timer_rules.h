#pragma once

#include "games/wheel_card_race/spin_table/ten_numbers.h"

#include <array>
#include <span>

namespace quelmarin::games::wheel_card_race::spin_timer_rules {

inline constexpr int round_length = 40;
inline constexpr int last_chance_mark = 10;
inline constexpr std::array chips{2, 5, 10, 50, 100, 500};
/// A smaller total is not sent.
inline constexpr double least_total = 10;

constexpr double win_of(std::span<const double> stakes, int number, int bonus)
{
    return stakes[number] * ten_numbers::odds * bonus;
}

/// Where the win panel starts counting, so that it has not too far to go.
constexpr double count_up_start(double base_win)
{
    if (base_win > 1000)
        return 500;
    return base_win > 100 ? 50 : 0;
}

/// Running down turns the wheel five times and 191 degrees, so it has to start this far past its result.
inline constexpr double run_down_lead = 170;

/// One frame of running down. False once the wheel is slow enough to stop.
constexpr bool run_down(double& speed)
{
    if (speed <= 2)
        return false;
    speed -= 0.1;
    return true;
}

} // namespace quelmarin::games::wheel_card_race::spin_timer_rules
