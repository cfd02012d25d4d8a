#pragma once

#include "net/requests.h"
#include "session/global.h"

namespace quelmarin::session {

/// Tells the server that the player is still there, and on which kind of screen.
class KeepAlive {
public:
    static constexpr stage::Duration period = 40s;

    /// Reads the record and `nowAt` afresh for every post.
    KeepAlive(stage::Clock& clock, net::Requests& requests, const global& record, const QString& nowAt)
        : requests_(requests), record_(record), nowAt_(nowAt), alive_timer_(clock)
    {
    }

    void start();
    void stop() { alive_timer_.stop(); }

private:
    void player_alive_timer_fn();

    net::Requests& requests_;
    const global& record_;
    const QString& nowAt_;
    stage::Timer alive_timer_;
};

} // namespace quelmarin::session
