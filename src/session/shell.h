#pragma once

#include "session/visit.h"

namespace quelmarin::session {

/// What the login and the lobby may ask for and a game may not: all of it outlives their visit.
class Shell : public Navigator {
public:
    virtual void go_to_game(int screen, ScreenMaker maker) = 0;
    /// Starts the keep-alive with a full period.
    virtual void sfs_player_alive_signal() = 0;
    /// Logs out, and exits when that request has ended in any way.
    virtual void close_application() = 0;
};

} // namespace quelmarin::session
