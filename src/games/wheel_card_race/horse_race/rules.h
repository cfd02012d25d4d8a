#pragma once

#include <array>
#include <chrono>

namespace quelmarin::games::wheel_card_race::horse_race {

/// A horse is its index in the code and on the wire, and its number and name on the screen.
inline constexpr int horse_count = 10;
inline constexpr std::array<const char*, horse_count> nameArray{
    "TOOFAN", "RANGEELA", "ARJUN", "ZOLVAN", "TARZAN", "CHETAK", "LUCKY", "BAAZIGAR", "JEET", "TIGER"};
inline constexpr int variant_count = 4;
/// The colour variant of each horse and its rider.
inline constexpr std::array<int, horse_count> ClrArray{0, 1, 2, 3, 1, 3, 2, 0, 2, 3};

constexpr int number_of(int horse)
{
    return horse + 1;
}

inline constexpr int round_length = 60;
inline constexpr int last_chance_mark = 21;
inline constexpr int history_length = 11;

inline constexpr std::array chip_values{5, 10, 50, 100, 500, 1000};
inline constexpr int least_chip = chip_values.front();
/// The most that one horse takes.
inline constexpr double maxvalue = 10000;

// Places along the track, as the camera that runs beside the field sees them
inline constexpr double start_x = 134;
inline constexpr double finish_x = 650;
inline constexpr double run_off_x = 2000;

/// How long each leg of the race takes.
inline constexpr auto horseTime = [] {
    using namespace std::chrono_literals;
    return std::array{4s, 4s, 4s, 3s, 3s};
}();
inline constexpr std::chrono::milliseconds run_off_time{1500};

/// A figure for each horse.
using PerHorse = std::array<double, horse_count>;

/// The horses at these positions, the leader first.
std::array<int, horse_count> ranking(const PerHorse& x);

} // namespace quelmarin::games::wheel_card_race::horse_race
