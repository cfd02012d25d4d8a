/*
 * Declares the call that opens the wheel and digit games.
 */
#pragma once

#include "standin/house.h"

namespace quelmarin::standin {

void open_coupon_wheels(House& house);

} // namespace quelmarin::standin
