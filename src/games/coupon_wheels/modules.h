#pragma once

#include "session/game_entry.h"

namespace quelmarin::games::coupon_wheels {

session::GameModule target_wheel_module();
/// The same game under another code and in other colours.
session::GameModule target_wheel_timer_module();
session::GameModule target_wheel_variant_module();
session::GameModule triple_digit_module();

} // namespace quelmarin::games::coupon_wheels
