#pragma once

#include <array>
#include <span>
#include <vector>

namespace quelmarin::games::coupon_wheels::digits {

inline constexpr int result_count = 1000;
inline constexpr int page_size = 100;
inline constexpr int page_count = result_count / page_size;
/// A page is a square of cells with this many on a side.
inline constexpr int side = 10;

/// A board stakes on the last `digits` digits of the result.
struct Board {
    const char* title;
    int digits;
    int size;
    double betLimit; ///< The most on one number.
    int payout;      ///< Stake included.
    /// A coupon holds the stakes of the boards one after the other; this board's begin here.
    int first_position;
    const char* buy_key;
    const char* details_key;

    constexpr bool paged() const { return size > page_size; }
    /// What a cell stands for while `page` is shown.
    constexpr int number_at(int cell, int page) const { return paged() ? page * page_size + cell : cell; }
    /// The cell that a result hits, on the result's page.
    constexpr int cell_of(int result) const { return result % size % page_size; }

    std::span<const double> part_of(std::span<const double> coupon) const
    {
        return coupon.subspan(first_position, size);
    }
};

inline constexpr std::array<Board, 3> boards{{
    {"Single", 1, 10, 5000, 9, 0, "single_bet", "single"},
    {"Double", 2, 100, 1000, 90, 10, "double_bet", "double"},
    {"Triple", 3, 1000, 100, 900, 110, "triple_bet", "triple"},
}};
inline constexpr int position_count = boards.back().first_position + boards.back().size;

/// What the coupon returns on a result.
double win_of(std::span<const double> coupon, int result);

std::vector<int> row_cells(int row);
std::vector<int> column_cells(int column);
std::vector<int> page_cells();

/// Hundreds, tens and units: one for each wheel.
std::array<int, 3> digits_of(int result);

/// The rotations of the three wheels, in degrees.
using Angles = std::array<double, 3>;

Angles rest_angles(int result);

/// A free spin, then a slowing one in which the wheels lock one after the other.
class Spin {
public:
    Spin(int result, const Angles& from) : rest_(rest_angles(result)), angles_(from) {}

    /// One frame on. False once all three wheels are at rest.
    bool step();
    const Angles& angles() const { return angles_; }

private:
    Angles rest_;
    Angles angles_;
    int free_frames_ = 36;
    double tripple_num_ = 15; ///< Degrees a frame.
    double past_rest_ = -9;   ///< How far the slowing wheels have come, in their own direction.
};

} // namespace quelmarin::games::coupon_wheels::digits
