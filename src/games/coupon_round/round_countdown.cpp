/*
 * Runs one counted timer at a time, and the end of each round starts the countdown of the next.
 */
#include "games/coupon_round/round_countdown.h"

namespace quelmarin::games {

RoundCountdown::RoundCountdown(session::Visit& visit, Handlers handlers)
    : sfs_global_(visit.sfs_global), handlers_(std::move(handlers)), game_timer_(visit.clock)
{
    restart(sfs_global_.time_left);
}

void RoundCountdown::restart(int seconds)
{
    sfs_global_.time_left = seconds;
    // A countdown of no seconds has no tick to write the 0, so it is written here.
    if (seconds <= 0)
        sfs_global_.time_remaining = 0;
    game_timer_.start_counted(
        1s, seconds, [this] { tick(); }, [this] { end_round(); });
}

void RoundCountdown::tick()
{
    sfs_global_.time_remaining = sfs_global_.time_left - game_timer_.ticks();
    handlers_.on_tick(sfs_global_.time_remaining);
}

void RoundCountdown::end_round()
{
    handlers_.on_round_end();
    ++round_;
    // Comes after the handler, so it replaces any restart made there.
    restart(sfs_global_.game_total_counter);
}

} // namespace quelmarin::games
