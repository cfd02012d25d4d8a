/*
 * Holds the racetrack's data and turns one of its spots into bets on the board. Spots 0 to 36 are
 * the numbers themselves, and 37 to 40 index the sections, so the order of the sections fixes
 * their spot numbers. Names, terms and shortcuts all rely on that split.
 */
#include "games/live_roulette/rules/racetrack.h"

#include "games/roulette_boards/board.h"

namespace quelmarin::games::live_roulette {

namespace {

/// Each number with the two on either side of it on the wheel. They are written out because their
/// order follows no rule, and decides which get a chip when the credit runs short.
constexpr std::array<std::array<int, 5>, number_count> neighbours{
    {{0, 3, 15, 26, 32},  {1, 33, 16, 14, 20}, {2, 25, 17, 4, 21},  {3, 0, 26, 35, 12},  {4, 21, 2, 15, 19},
     {5, 16, 24, 10, 23}, {6, 27, 13, 17, 34}, {7, 29, 18, 12, 28}, {8, 10, 23, 11, 30}, {9, 31, 14, 18, 22},
     {10, 23, 8, 24, 5},  {11, 30, 8, 13, 36}, {12, 28, 7, 3, 35},  {13, 36, 11, 6, 27}, {14, 20, 1, 9, 31},
     {15, 19, 4, 0, 32},  {16, 24, 5, 1, 33},  {17, 34, 6, 2, 25},  {18, 22, 9, 7, 29},  {19, 4, 21, 32, 15},
     {20, 1, 33, 14, 31}, {21, 2, 25, 19, 4},  {22, 9, 31, 29, 18}, {23, 30, 8, 5, 10},  {24, 5, 10, 33, 16},
     {25, 17, 34, 21, 2}, {26, 0, 32, 3, 35},  {27, 13, 36, 6, 34}, {28, 7, 29, 12, 35}, {29, 18, 22, 7, 28},
     {30, 8, 23, 11, 36}, {31, 14, 20, 9, 22}, {32, 15, 19, 0, 26}, {33, 16, 24, 1, 20}, {34, 6, 27, 17, 25},
     {35, 12, 28, 3, 26}, {36, 11, 30, 13, 27}}};

} // namespace

// The sections share out the 37 numbers as 12, 8, 10 and 7, with none left over and none in two of
// them. The covers take 6, 5, 6 and 4 chips; the one for Orphelins reaches 17 twice, through two
// splits. The list is built on the first call and lives until the program ends, so references to
// it may be kept.
const std::array<Section, 4>& sections()
{
    static const std::array<Section, 4> all{{
        {"nb_tier",
         "Tier",
         {33, 16, 24, 5, 10, 23, 8, 30, 11, 36, 13, 27},
         3,
         {"split_5_8", "split_10_11", "split_13_16", "split_23_24", "split_27_30", "split_33_36"}},
        {"nb_orphelins",
         "Orphelins",
         {1, 20, 14, 31, 9, 6, 34, 17},
         4.5,
         {"pt1", "split_6_9", "split_14_17", "split_17_20", "split_31_34"}},
        {"nb_voisins",
         "Voisins",
         {22, 18, 29, 7, 28, 25, 2, 21, 4, 19},
         3.5,
         {"split_4_7", "split_18_21", "split_19_22", "split_25_28", "pt29", "pt2"}},
        {"nb_zerospiel",
         "Zero",
         {12, 35, 3, 26, 0, 32, 15},
         5,
         {"split_0_3", "split_12_15", "pt26", "split_32_35"}},
    }};
    return all;
}

std::string racetrack_spot_name(std::size_t spot)
{
    return spot < number_count ? "nb" + std::to_string(spot) : sections()[spot - number_count].name;
}

RacetrackShortcut shortcut_of(std::size_t spot)
{
    const roulette::Board& board = roulette::EuropeanBoard();
    RacetrackShortcut shortcut;
    if (spot < number_count) {
        // Each row starts with the spot's own number, which therefore comes first in the bets:
        // spot 5 gives 5, 16, 24, 10 and 23.
        shortcut.Neighbours.assign(neighbours[spot].begin(), neighbours[spot].end());
        for (const int number : shortcut.Neighbours)
            shortcut.BetPoints.push_back(board.straight(number));
    } else {
        const Section& section = sections()[spot - number_count];
        shortcut.Neighbours = section.numbers;
        // Each name must be a position of the European board, because the result of the lookup is
        // dereferenced directly.
        for (const std::string& name : section.cover)
            shortcut.BetPoints.push_back(*board.index_of(name));
    }
    return shortcut;
}

} // namespace quelmarin::games::live_roulette
