#pragma once

#include "standin/house.h"

namespace quelmarin::standin {

void open_games(House& house);

} // namespace quelmarin::standin
