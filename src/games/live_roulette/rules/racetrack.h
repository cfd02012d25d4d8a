#pragma once

#include <array>
#include <string>
#include <vector>

/// The three single-zero tables: two that follow a server's rounds, and one that spins on demand.
namespace quelmarin::games::live_roulette {

inline constexpr int number_count = 37;

/// One of the four stretches into which the racetrack divides the wheel.
struct Section {
    std::string name;
    std::string title;
    std::vector<int> numbers;
    double betVal; ///< As a position of the live tables.
    /// The board positions that stand for it on the instant table.
    std::vector<std::string> cover;
};

/// In racetrack order, after the 37 number spots.
const std::array<Section, 4>& sections();

inline constexpr std::size_t racetrack_spot_count = number_count + 4;

std::string racetrack_spot_name(std::size_t spot);

/// What a spot of the racetrack does on the instant table, where it holds no stake of its own.
struct RacetrackShortcut {
    std::vector<int> Neighbours;        ///< The number spots that light with it.
    std::vector<std::size_t> BetPoints; ///< The board positions that get the chip, in turn.
};

RacetrackShortcut shortcut_of(std::size_t spot);

} // namespace quelmarin::games::live_roulette
