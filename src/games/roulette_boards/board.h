#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

/// What all roulettes share: the numbers, and the places where a chip can go.
namespace quelmarin::games::roulette {

inline constexpr int highest_number = 36;
/// "00" travels as this number, on the board and on the wire.
inline constexpr int double_zero = 37;

enum class Colour { green, red, black };

Colour colour_of(int number);
/// As it is painted: "17", "00".
std::string label_of(int number);

enum class BetKind { trio, straight, split, corner, street, line, column, dozen, even_chance };

struct BetPosition {
    std::string name; ///< The instance name of its spot.
    BetKind kind;
    std::vector<int> numbers; ///< Those it covers, ascending.

    bool covers(int number) const;
    /// What a point returns on a coupon table, stake included. The live tables have their own rates.
    double betVal() const { return highest_number / static_cast<double>(numbers.size()); }
};

struct Board {
    /// In wire order: an index here is an index into `bet_values`.
    std::vector<BetPosition> positions;
    /// The pockets, clockwise from 0.
    std::vector<int> wheel_order;

    std::size_t size() const { return positions.size(); }
    /// The results are 0 to this.
    int last_result() const { return static_cast<int>(wheel_order.size()) - 1; }
    std::optional<std::size_t> index_of(std::string_view name) const;
    /// The position of one number alone.
    std::size_t straight(int number) const;
    /// Entry n is what the stakes return if n wins.
    std::vector<double> win_values(std::span<const double> stakes) const;
};

/// Single zero: 156 positions.
const Board& EuropeanBoard();
/// Double zero: 160 positions.
const Board& AmericanBoard();

} // namespace quelmarin::games::roulette
