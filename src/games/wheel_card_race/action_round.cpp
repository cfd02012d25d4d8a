/*
 * Runs a round for the games of the action dialect. The balance comes over HTTP and the round's
 * message over the socket; whichever is last opens betting, through `open_betting_if_ready`. The
 * countdown then drives the game's handlers, and the game calls `close_bets` at the cut-off to fix
 * which stakes count. Failures end in the game's own `closing` handler.
 */
#include "games/wheel_card_race/action_round.h"

#include <algorithm>
#include <numeric>

namespace quelmarin::games::wheel_card_race {

// Betting needs at least 6 seconds left. Ticks report the time after counting down, so 6 still
// leads to the tick of 5, the cut-off, while an opening at 5 would go straight to 4 and miss it.
ActionRound::ActionRound(session::Visit& visit, Game game, const Stakes& stakes)
    : visit_(visit), game_(std::move(game)), stakes_(stakes),
      phase_(visit.sfs_global, {.least = cut_off_mark + 1}, game_.clearing),
      socket_(visit, action_dialect::dialect, phase_), timer_(visit.clock), in_play_(stakes.size())
{
}

void ActionRound::begin(Handlers handlers)
{
    handlers_ = std::move(handlers);
    // Until the time that `close_bets` noted has passed, stakes from an earlier visit may still be
    // in play.
    knows_stakes_in_play_ =
        visit_.clock.now() >= visit_.sfs_global.stakes_in_play_until[game_.balance.game_code];
    refresh_balance();
    socket_.open(game_.port,
                 {.on_connect = [this] { action_dialect::send_greeting(socket_, visit_.sfs_global); },
                  .routes = handlers_.routes,
                  .on_lost = [this] { give_up(); }});
}

void ActionRound::refresh_balance()
{
    const auto on_refreshed = [this] {
        // The server has not heard of the stakes on an open table yet, so its balance still holds them.
        if (phase_.open())
            visit_.sfs_global.player_credit -= visit_.sfs_global.total_bet;
        handlers_.on_balance();
        open_betting_if_ready();
    };
    port_init(visit_, game_.balance, on_refreshed, [this](Failure failure) { balance_failed(failure); });
}

void ActionRound::end()
{
    socket_.close();
    timer_.stop();
    // A balance that comes late must not open betting.
    phase_.stop();
}

void ActionRound::join(int time)
{
    phase_.heard();
    if (time <= 0)
        return;
    phase_.counting_down(false);
    count_down(time);
    open_betting_if_ready();
}

void ActionRound::start()
{
    knows_stakes_in_play_ = true;
    std::ranges::fill(in_play_, 0);
    phase_.heard();
    phase_.counting_down(true);
    count_down(game_.length);
    open_betting_if_ready();
}

void ActionRound::close_bets(double least_total)
{
    // Copied before the tests, because `total_in_play` sums the copy. With a `least_total` of 10
    // and 8 on the table, the copy goes back to zeros.
    std::ranges::copy(stakes_.values(), in_play_.begin());
    if (!phase_.close_bets() || total_in_play() < least_total)
        std::ranges::fill(in_play_, 0);
    knows_stakes_in_play_ = true;
    if (total_in_play() > 0)
        visit_.sfs_global.stakes_in_play_until[game_.balance.game_code] =
            visit_.clock.now() + cut_off_mark * 1s;
}

double ActionRound::total_in_play() const
{
    return std::accumulate(in_play_.begin(), in_play_.end(), 0.0);
}

void ActionRound::count_down(int seconds)
{
    actual_time_ = seconds;
    // From 20, the ticks report 19 down to 0.
    timer_.start_counted(
        1s, seconds, [this] { handlers_.on_tick(--actual_time_); },
        [this] {
            if (phase_.countdown_ended()) {
                std::ranges::fill(in_play_, 0);
                handlers_.close_unsent();
            }
            handlers_.on_time_up();
        });
}

void ActionRound::open_betting_if_ready()
{
    if (!phase_.may_open(actual_time_))
        return;
    phase_.opened();
    handlers_.open_betting();
}

void ActionRound::balance_failed(Failure failure) const
{
    // Only a request that did not get through can leave the round running; a refusal or an ended
    // session tears the game down.
    if (ends_session(failure)) {
        handlers_.closing();
        visit_.go_to_login();
    } else if (failure == Failure::refused) {
        fail_with(game_.game_unavailable);
    } else if (game_.plays_on_without_balance) {
        game_.network_error.show();
    } else {
        give_up();
    }
}

void ActionRound::fail_with(stage::Node& overlay) const
{
    overlay.show();
    handlers_.closing();
}

} // namespace quelmarin::games::wheel_card_race
