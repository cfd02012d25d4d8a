#pragma once

#include "games/wheel_card_race/spin_table/ten_numbers.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quelmarin::games::wheel_card_race::spin_to_win_rules {

inline constexpr std::array chips{1, 2, 5, 10, 50, 100, 500};

/// The lengths of a series on offer. One that was stopped early leaves a count between them.
inline constexpr std::array series_lengths{1, 2, 5, 10, 20, 50, 100};

constexpr int next_length(int count)
{
    const auto next = std::ranges::upper_bound(series_lengths, count);
    return next == series_lengths.end() ? series_lengths.front() : *next;
}

constexpr int previous_length(int count)
{
    const auto reached = std::ranges::lower_bound(series_lengths, count);
    return reached == series_lengths.begin() ? series_lengths.back() : *(reached - 1);
}

/// One frame of slowing to a crawl and creeping up on `number`. False once the wheel is close enough to
/// stop. The crawl is slower than the window is wide, even the half window of the 9.
inline bool run_down(double& speed, double angle, int number)
{
    constexpr double crawl = 4;
    constexpr double window = 6;
    if (speed <= crawl)
        return std::abs(angle - ten_numbers::rest_angle(number)) > window;
    speed -= 0.3;
    return true;
}

} // namespace quelmarin::games::wheel_card_race::spin_to_win_rules
