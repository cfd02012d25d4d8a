#pragma once

#include "games/failure.h"
#include "games/socket_round/live_round_socket.h"
#include "games/socket_round/round_result.h"
#include "games/wheel_card_race/double_chance/betting.h"
#include "games/wheel_card_race/double_chance/messages.h"
#include "games/wheel_card_race/double_chance/wheel_spin.h"

namespace quelmarin::games::double_chance {

/// The two wheels in rounds of 60 seconds. A socket starts and decides the rounds; the bets and the
/// balance go over HTTP.
class DoubleChanceGame final : public session::Screen {
public:
    explicit DoubleChanceGame(session::Visit& visit);

private:
    void arm_menu();

    // The server
    void getValuesfromserver_fn();
    void completeServer_fn();
    void balance_failed(Failure failure);
    void connectToSocket();
    void join_round(const net::Json& message);
    void start_round(const net::Json& message);
    void take_result(const net::Json& message);
    void sendBettoServer_fn();

    // The round
    void enter_round(const net::Json& message, int seconds, bool new_round, const QString& invitation);
    void open_betting_if_ready(const QString& invitation);
    void displayTimer_fn();
    void cut_off();
    void displayTimerComplete_fn();
    void history_fn();

    // The wheels and the win
    void wait_for_result();
    void wheelRotate_fn();
    void outer_rotation_OnComplete(const Result& result);
    void inner_rotation_OnComplete(const Result& result);
    void winAnimationTimerComplete_fn();

    /// The network stop: after it the player can only leave.
    void networkErrorDisplay_fn(stage::Node& overlay);

    session::Visit& visit_;
    session::global& sfs_global_;
    /// As last counted, so 1 once a countdown has ended.
    int remainingTime_ = 0;
    std::optional<Digits> last_digits_;
    /// Whose countdown ended last.
    int spun_round_ = 0;
    /// From the countdown's end until its wheels spin to a result.
    bool spin_due_ = false;
    bool stopped_ = false;

    TableView view_;
    GameSounds sounds_;
    Betting betting_;
    WheelSpin spin_;
    RoundPhase phase_;
    /// From its arrival until it is shown.
    RoundResult<Result> result_;
    LiveRoundSocket socket_;
    stage::Timer displayTimer_;
    stage::Timer result_wait_;
    stage::Timer winAnimationTimer_;
    stage::Timer timer_display_;
};

} // namespace quelmarin::games::double_chance
