#pragma once

#include "standin/house.h"

namespace quelmarin::standin {

/// The spin timer and spin to win, which share their wheel and its odds.
void open_spin_wheels(House& house);

} // namespace quelmarin::standin
