#pragma once

#include <bitset>
#include <vector>

/// The service's own account of the roulette boards, so that a slip in the client's shows up.
namespace quelmarin::standin {

/// The numbers that a position covers; 37 is "00".
using Cover = std::bitset<38>;

/// In wire order.
std::vector<Cover> single_zero_cloth();
std::vector<Cover> double_zero_cloth();

} // namespace quelmarin::standin
