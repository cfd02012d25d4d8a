#pragma once

#include <array>
#include <span>
#include <vector>

/// Two wheels draw a number from 00 to 99: the outer one, bahar, its tens, and the inner one, andar, its
/// units.
namespace quelmarin::games::double_chance {

// The round, in seconds left
inline constexpr int round_length = 60;
inline constexpr int last_chance_mark = 21;
inline constexpr int cut_off_mark = 10;

inline constexpr int digit_count = 10;
inline constexpr int number_count = digit_count * digit_count;
inline constexpr int highest_bonus = 4;
inline constexpr std::array chip_values{5, 10, 25, 50, 100, 500, 1000, 3000};

struct Digits {
    int bahar = 0;
    int andar = 0;

    static constexpr Digits of(int number) { return {number / digit_count, number % digit_count}; }
    constexpr int number() const { return digit_count * bahar + andar; }
    constexpr bool even_sum() const { return (bahar + andar) % 2 == 0; }
};

/// One of the three kinds of cell, and where its cells lie among the board's positions.
struct Field {
    int first;
    int count;
    double maxvalue;
    double winvalue;

    constexpr int position(int no) const { return first + no; }
    std::span<const double> of(std::span<const double> board) const { return board.subspan(first, count); }
};

// In the order in which a command that covers many cells tries them.
inline constexpr Field andar{0, digit_count, 10000, 9};
inline constexpr Field bahar{digit_count, digit_count, 10000, 9};
inline constexpr Field doubles{2 * digit_count, number_count, 1000, 90};
inline constexpr int position_count = doubles.first + doubles.count;

constexpr const Field& field_at(int position)
{
    return position < bahar.first ? andar : position < doubles.first ? bahar : doubles;
}

using Positions = std::vector<int>;

Positions row_positions(int tens);
Positions column_positions(int units);
/// The digits of both wheels and the numbers that leave `remainder` when halved.
Positions parity_positions(int remainder);

struct Stake {
    int no; ///< The digit or the number.
    double bet;
};

/// The cells of a field that hold something, in ascending order.
std::vector<Stake> staked(const Field& field, std::span<const double> board);
/// What the board returns on each number, before any bonus.
std::vector<double> win_values(std::span<const double> board);

/// The angles, in degrees clockwise, at which the wheels show a digit at the marker.
double bahar_angle(int digit);
double andar_angle(int digit);
/// Where a wheel must be turned to, so that it stops on `angle` after three turns and a part.
double getRotationChange(double angle, bool clockwise);

} // namespace quelmarin::games::double_chance
