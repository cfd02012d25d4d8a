#pragma once

#include "standin/house.h"

namespace quelmarin::standin {

/// The green and the blue table, and the instant one.
void open_live_roulette(House& house);

} // namespace quelmarin::standin
