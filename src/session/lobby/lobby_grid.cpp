/*
 * Looks up the centres of the lobby's tiles in fixed tables, one for a single or upper row and one
 * for a lower row. The first row fills up to seven before a second one opens.
 */
#include "session/lobby/lobby_grid.h"

#include <array>

namespace quelmarin::session {
namespace {

constexpr std::size_t full_row = 7;
constexpr double single_row_y = 368.75;
constexpr double upper_row_y = 274.75;
constexpr double lower_row_y = 459.95;

/// The x values of a row, by the number of its buttons. They are not evenly spaced.
using Row = std::array<double, LobbyGrid::capacity - full_row>;

// The outer index is the number of buttons in the row, so entry 0 is empty. Places beyond that
// number are zero and are not read.
constexpr std::array<Row, full_row + 1> first_rows{{
    {},
    {679.15},
    {605.15, 756.5},
    {529.15, 680.5, 829.25},
    {455.15, 606.5, 755.25, 908.25},
    {379.15, 530.5, 679.25, 832.25, 981.15},
    {303.15, 454.5, 603.25, 756.25, 905.15, 1061.2},
    {229.15, 380.5, 529.25, 682.25, 831.15, 987.2, 1137.75},
}};

constexpr std::array<Row, LobbyGrid::capacity - full_row + 1> second_rows{{
    {},
    {680.65},
    {604.65, 755.25},
    {528.65, 679.25, 830.2},
    {450.65, 601.25, 752.2, 906.8},
    {378.65, 529.25, 680.2, 834.8, 987.4},
    {302.65, 453.25, 604.2, 758.8, 911.4, 1061.25},
    {229.15, 380.5, 529.25, 682.25, 831.15, 987.2, 1137.75},
    {152.65, 303.25, 454.2, 608.8, 761.4, 911.25, 1063.25, 1214.15},
}};

} // namespace

std::vector<QPointF> LobbyGrid::positions(std::size_t count)
{
    // Five buttons make one row at the single height, while ten make seven above and three below.
    // A count above the capacity would index past the end of the second table.
    const std::size_t first = std::min(count, full_row);
    const std::size_t second = count - first;

    std::vector<QPointF> centres;
    for (std::size_t i = 0; i < first; ++i)
        centres.emplace_back(first_rows[first][i], second == 0 ? single_row_y : upper_row_y);
    for (std::size_t i = 0; i < second; ++i)
        centres.emplace_back(second_rows[second][i], lower_row_y);
    return centres;
}

} // namespace quelmarin::session
