/*
 * Declares the function that opens the horse race on a House.
 */
#pragma once

#include "standin/house.h"

namespace quelmarin::standin {

void open_horse_race(House& house);

} // namespace quelmarin::standin
