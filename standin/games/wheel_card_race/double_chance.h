/*
 * Declares the function that opens double chance on a given House.
 */
#pragma once

#include "standin/house.h"

namespace quelmarin::standin {

void open_double_chance(House& house);

} // namespace quelmarin::standin
