#include "games/socket_round/round_phase.h"

#include <utility>

namespace quelmarin::games {

RoundPhase::RoundPhase(session::global& record, Window window, Clearing clearing)
    : sfs_global_(record), window_(window), clearing_(clearing)
{
    clear();
}

void RoundPhase::heard()
{
    sfs_global_.sfs_data_received = true;
}

void RoundPhase::counting_down(bool new_round)
{
    if (phase_ == Phase::betting)
        return;
    if (new_round || round_ == 0)
        ++round_;
    phase_ = Phase::waiting;
}

bool RoundPhase::both_received() const
{
    return sfs_global_.sfs_data_received && sfs_global_.sfs_backend_received;
}

bool RoundPhase::may_open(int seconds_left) const
{
    // Betting opens once a round. A second opening would sweep the stakes off the table, though they
    // are already taken off the balance, and the round's close of bets would then send nothing.
    return phase_ == Phase::waiting && round_ > 0 && both_received() && seconds_left >= window_.least &&
           seconds_left <= window_.most;
}

void RoundPhase::opened()
{
    phase_ = Phase::betting;
    if (clearing_ == Clearing::at_opening)
        clear();
}

bool RoundPhase::close_bets()
{
    const bool was_open = open();
    phase_ = Phase::closed;
    betting_ends(was_open);
    return was_open;
}

bool RoundPhase::countdown_ended()
{
    const bool was_open = open();
    phase_ = Phase::in_play;
    if (was_open)
        betting_ends(true);
    return was_open;
}

void RoundPhase::result_shown(int round)
{
    if (round == round_ && phase_ == Phase::in_play)
        phase_ = Phase::result;
}

void RoundPhase::stop()
{
    halt();
    clear();
}

void RoundPhase::clear()
{
    sfs_global_.sfs_data_received = sfs_global_.sfs_backend_received = false;
}

void RoundPhase::betting_ends(bool was_open)
{
    if (clearing_ == Clearing::at_close || was_open)
        clear();
}

} // namespace quelmarin::games
