/*
 * Works out what a coupon wins, which cells form a row, column or page, and how the three wheels
 * turn to a result. A Spin advances by one step() a frame: it runs at constant speed for the free
 * frames, then slows down until the last wheel locks.
 */
#include "games/coupon_wheels/digits/digit_rules.h"

namespace quelmarin::games::coupon_wheels::digits {

namespace {

constexpr double digit_angle = 36;
constexpr double braking = 0.1;
constexpr std::array<double, 3> directions{1, -1, 1};
/// Each wheel locks once the speed is below its own.
constexpr std::array<double, 3> locking_speeds{10, 4.5, 2};

std::vector<int> run_of_cells(int first, int stride, int count)
{
    std::vector<int> cells;
    for (int i = 0; i < count; ++i)
        cells.push_back(first + i * stride);
    return cells;
}

} // namespace

// The remainder leaves each board only the digits it stakes on. For 729, a stake of 5 on single 9
// and one of 2 on double 29 return 5 * 9 + 2 * 90 = 225.
double win_of(std::span<const double> coupon, int result)
{
    double win = 0;
    for (auto board = boards.rbegin(); board != boards.rend(); ++board)
        win += board->payout * board->part_of(coupon)[result % board->size];
    return win;
}

std::vector<int> row_cells(int row)
{
    return run_of_cells(row * side, 1, side);
}

std::vector<int> column_cells(int column)
{
    return run_of_cells(column, side, side);
}

std::vector<int> page_cells()
{
    return run_of_cells(0, 1, page_size);
}

std::array<int, 3> digits_of(int result)
{
    return {result / 100, result / 10 % 10, result % 10};
}

Angles rest_angles(int result)
{
    const auto [hundreds, tens, units] = digits_of(result);
    return {-digit_angle * hundreds, -digit_angle * tens, -digit_angle * units};
}

bool Spin::step()
{
    if (free_frames_ > 0) {
        --free_frames_;
        for (std::size_t wheel = 0; wheel < angles_.size(); ++wheel)
            angles_[wheel] += directions[wheel] * tripple_num_;
        return true;
    }
    tripple_num_ -= braking;
    // A wheel below its locking speed is put straight on its rest angle, so it shows the right
    // digit however far past_rest_ has come.
    for (std::size_t wheel = 0; wheel < angles_.size(); ++wheel)
        angles_[wheel] =
            rest_[wheel] + (tripple_num_ < locking_speeds[wheel] ? 0 : directions[wheel] * past_rest_);
    past_rest_ += tripple_num_;
    return tripple_num_ >= locking_speeds.back();
}

} // namespace quelmarin::games::coupon_wheels::digits
