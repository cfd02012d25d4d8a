#include "session/keep_alive.h"

namespace quelmarin::session {

void KeepAlive::start()
{
    alive_timer_.start_repeating(period, [this] { player_alive_timer_fn(); });
}

void KeepAlive::player_alive_timer_fn()
{
    // The outcome is of no interest: the next request that matters tells of an ended session.
    requests_.post(record_.sfs_player_alive, record_.headers, {{"active", true}, {"game_state", nowAt_}}, {},
                   {});
}

} // namespace quelmarin::session
