#pragma once

#include "games/roulette_boards/board.h"

#include <array>

namespace quelmarin::games::live_roulette {

inline constexpr std::array chip_values{2, 5, 10, 50, 100, 500, 1000, 3000};
inline constexpr int smallest_chip = chip_values.front();

/// What a kind of bet takes and pays.
struct Terms {
    double minValue;
    double maxValue;
    double betVal; ///< The return of a point, the stake included.
};

Terms terms_of(roulette::BetKind kind);
Terms terms_of_racetrack(std::size_t spot);

struct BetPosition : Terms {
    std::vector<int> numbers;

    bool covers(int number) const;
};

/// In wire order.
using Positions = std::vector<BetPosition>;

/// The 156 positions of the single-zero board.
Positions board_positions();
/// The same, followed by the 41 spots of the racetrack.
Positions board_and_racetrack_positions();

/// What the stakes return if `result` wins.
double temp_winCalculation_fn(const Positions& positions, std::span<const double> stakes, int result);

} // namespace quelmarin::games::live_roulette
