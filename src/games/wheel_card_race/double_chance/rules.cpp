/*
 * Holds the arithmetic of the board and the wheels, without any state. The board is a flat run of
 * 120 positions: andar digits at 0 to 9, bahar digits at 10 to 19 and the numbers from 20 on.
 * Stakes, wins and groups of cells are all found through that numbering.
 */
#include "games/wheel_card_race/double_chance/rules.h"

namespace quelmarin::games::double_chance {
namespace {

constexpr int turn = 360;
constexpr int segment = turn / digit_count;

Positions every(int step, int first, int count)
{
    Positions positions;
    for (int i = 0; i < count; ++i)
        positions.push_back(first + i * step);
    return positions;
}

/// Into -180..179.
constexpr int reduced(int degrees)
{
    // One added turn is enough, as the lowest input is -324: it becomes 36, while -180 stays.
    return degrees < -turn / 2 ? degrees + turn : degrees;
}

} // namespace

Positions row_positions(int tens)
{
    return every(1, doubles.position(digit_count * tens), digit_count);
}

Positions column_positions(int units)
{
    // Units 4 gives 24, 34 and so on up to 114.
    return every(digit_count, doubles.position(units), digit_count);
}

Positions parity_positions(int remainder)
{
    // Every field starts on an even position.
    return every(2, remainder, position_count / 2);
}

std::vector<Stake> staked(const Field& field, std::span<const double> board)
{
    std::vector<Stake> stakes;
    for (int no = 0; no < field.count; ++no)
        if (const double bet = board[field.position(no)]; bet > 0)
            stakes.push_back({no, bet});
    return stakes;
}

std::vector<double> win_values(std::span<const double> board)
{
    const auto win = [board](const Field& field, int no) {
        return field.winvalue * board[field.position(no)];
    };
    std::vector<double> wins;
    for (int number = 0; number < number_count; ++number) {
        const Digits digits = Digits::of(number);
        // With 10 on each of bahar 2, andar 7 and number 27, entry 27 is 90 + 90 + 900 = 1080.
        wins.push_back(win(bahar, digits.bahar) + win(andar, digits.andar) + win(doubles, number));
    }
    return wins;
}

double bahar_angle(int digit)
{
    return reduced(-segment * digit);
}

double andar_angle(int digit)
{
    constexpr int upright_digit = 3;
    return reduced(segment * (upright_digit - digit));
}

// Counted from 0, clockwise to 72 gives 1152 and to -72 gives 1368, so neither falls short of
// three turns.
double getRotationChange(double angle, bool clockwise)
{
    if (clockwise)
        return angle + turn * (angle >= 0 ? 3 : 4);
    return angle - turn * (angle <= 0 ? 3 : 4);
}

} // namespace quelmarin::games::double_chance
