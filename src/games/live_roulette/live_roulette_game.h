#pragma once

#include "games/live_roulette/roulette_screen.h"
#include "games/live_roulette/view/round_view.h"
#include "games/socket_round/live_round_socket.h"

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
    std::optional<int> winNo_;
    /// `winNo_` came in a result of its own, not with a join.
    bool rolled_ = false;
    net::History hstArray_;
    /// The round whose record has gone out, until its result or refund. Only its stakes can win, and
    /// they must neither change nor go out again.
    std::optional<int> record_round_;
    /// The round that has been spun, or whose result came after its refund.
    int settled_round_ = -1;
};

} // namespace quelmarin::games::live_roulette
