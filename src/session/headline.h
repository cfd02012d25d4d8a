#pragma once

#include "net/numbers.h"
#include "session/global.h"
#include "stage/text.h"

namespace quelmarin::session {

/// Greets the player and shows the balance, as most games do at the top of their screen.
inline void display_common_hud_txts(const global& record, stage::TextField& name, stage::TextField& credit)
{
    name.set_text("Welcome, " + record.player_name);
    credit.set_text(net::two_decimals(record.player_credit));
}

} // namespace quelmarin::session
