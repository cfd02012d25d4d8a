#pragma once

#include "standin/house.h"

namespace quelmarin::standin {

void open_andar_bahar(House& house);

} // namespace quelmarin::standin
