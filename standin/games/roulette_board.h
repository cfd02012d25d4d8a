#pragma once

#include <vector>

namespace quelmarin::standin {

/// The numbers on which a position wins.
using Cover = std::vector<int>;

/// The 156 positions of the single-zero board, in wire order.
std::vector<Cover> single_zero_board();
/// The 160 of the double-zero board, on which 37 is "00".
std::vector<Cover> double_zero_board();

} // namespace quelmarin::standin
