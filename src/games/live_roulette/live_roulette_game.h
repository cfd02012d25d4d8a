#pragma once

#include "games/live_roulette/roulette_screen.h"
#include "games/live_roulette/round_messages.h"
#include "games/live_roulette/view/round_view.h"
#include "games/socket_round/live_round_socket.h"
#include "games/socket_round/round_result.h"

namespace quelmarin::games::live_roulette {

/// A table whose rounds the server runs: it counts each one down, sends the stakes near the end,
/// spins to the number that it was told, and then asks for the balance.
class LiveRouletteGame final : public RouletteScreen {
public:
    LiveRouletteGame(session::Visit& visit, const Edition& edition);

private:
    // The socket
    void socketConnect_fn();
    void socketOnConnect_fn();
    void join_round(const net::Json& message);
    void start_round(const net::Json& message);
    void store_result(const net::Json& message);
    void replace_history(const net::Json& message);

    // The round
    void check_enable();
    void end_overtaken_round();
    void start_countdown();
    void displayTimer_fn();
    void sendValues();
    void timerComplete_fn();
    void show_final_result(int result, int round);
    void refund_round();
    void list_round(const Roll& roll);

    // The balance
    void getServerValues_fn();
    void serverValuesComplete_fn();
    void credit_refresh_fn();
    void refresh_Complete_fn(const net::Reply& reply);

    QString round_id(const QString& infix) const;
    void clear_win_line();
    void flash_message(RoundView::Message message);
    void show_home_and_refresh(bool shown);
    void stop_playing() override;

    RoundView round_view_;
    RoundPhase phase_;
    LiveRoundSocket socket_;
    stage::Timer timer_;
    int timeFix_ = 0; ///< Seconds of the round that were gone when the countdown started.
    int remTime_ = 0;
    /// The number to spin, and the server's figures for the round when it came in a result of its own
    /// rather than with a join.
    struct Held {
        int winNo;
        std::optional<Roll> roll;
    };
    RoundResult<Held> result_;
    net::History hstArray_;
    /// The round whose record has gone out, until its result or refund. Only its stakes can win, and
    /// they must neither change nor go out again.
    std::optional<int> record_round_;
    /// The round that has been spun, or whose result came after its refund.
    int settled_round_ = -1;
};

} // namespace quelmarin::games::live_roulette
