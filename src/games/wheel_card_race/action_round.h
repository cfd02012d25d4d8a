#pragma once

#include "games/socket_round/port_init.h"
#include "games/stakes.h"
#include "games/wheel_card_race/action_dialect.h"

namespace quelmarin::games::wheel_card_race {

/// What the games of the action dialect keep alike: the socket and its greeting, the balance refresh,
/// the countdown, the round's phase, which stakes are in play, and where a failure leads. Which messages
/// a game takes is its own.
class ActionRound {
public:
    static constexpr int cut_off_mark = 5;

    struct Game {
        BalanceRequest balance;
        double port = session::no_number;
        int length = 0; ///< Of the countdown, in seconds.
        stage::Node& network_error;
        stage::Node& game_unavailable;
        RoundPhase::Clearing clearing = RoundPhase::Clearing::at_close;
        /// When the balance request does not get through, the round goes on beneath the overlay.
        bool plays_on_without_balance = false;
    };

    struct Handlers {
        action_dialect::Routes routes;
        /// The session record holds the server's balance. If betting may open, it does so next.
        stage::Action on_balance;
        stage::Action open_betting;
        std::function<void(int seconds_left)> on_tick;
        /// The countdown has run out with betting still open, for it began too late for a cut-off. The
        /// table closes, and sends nothing.
        stage::Action close_unsent;
        stage::Action on_time_up; ///< After the tick that shows 0.
        stage::Action closing;    ///< The game's teardown, which calls `end`.
    };

    ActionRound(session::Visit& visit, Game game, const Stakes& stakes);

    /// Asks for the balance, then opens the socket. A late copy of "Initial_start" never reaches the
    /// game (see `RoundPhase::takes_join`).
    void begin(Handlers handlers);
    void refresh_balance();
    /// Closes the socket and stops the countdown.
    void end();
    /// Shows the network error and tears the game down.
    void give_up() const { fail_with(game_.network_error); }

    /// Takes "Initial_start": sets the data flag; with `time` above 0 also counts down from there, and
    /// opens betting if it may.
    void join(int time);
    /// Takes "Start_game": counts down in full, and opens betting if it may.
    void start();

    /// At the cut-off: the stakes on the table are this round's, unless betting never opened, for then
    /// they are left over from the last one, or their total is below `least_total`.
    void close_bets(double least_total = 0);
    /// What is to be sent, and what a win is checked against. All 0 until `close_bets`.
    std::span<const double> stakes_in_play() const { return in_play_; }
    double total_in_play() const;
    /// False for a player who left after the cut-off and has come back for the result: the win is for
    /// stakes that this visit never saw, so it cannot be checked.
    bool knows_stakes_in_play() const { return knows_stakes_in_play_; }

    int seconds_left() const { return actual_time_; }
    RoundPhase& phase() { return phase_; }
    LiveRoundSocket& socket() { return socket_; }

private:
    void count_down(int seconds);
    void open_betting_if_ready();
    void balance_failed(Failure failure) const;
    void fail_with(stage::Node& overlay) const;

    session::Visit& visit_;
    Game game_;
    const Stakes& stakes_;
    Handlers handlers_;
    RoundPhase phase_;
    LiveRoundSocket socket_;
    stage::Timer timer_;
    int actual_time_ = 0;
    bool knows_stakes_in_play_ = true;
    std::vector<double> in_play_;
};

} // namespace quelmarin::games::wheel_card_race
