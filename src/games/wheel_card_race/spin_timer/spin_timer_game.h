#pragma once

#include "games/socket_round/round_result.h"
#include "games/wheel_card_race/action_round.h"
#include "games/wheel_card_race/spin_table/spin_table.h"
#include "games/wheel_card_race/spin_timer/spin_timer_view.h"

namespace quelmarin::games::wheel_card_race {

/// The ten-number wheel in rounds of 40 seconds, which a socket starts and decides.
class SpinTimerGame final : public session::Screen {
public:
    explicit SpinTimerGame(session::Visit& visit);

private:
    // The server
    ActionRound::Handlers round_handlers();
    void join_round(const action_dialect::Join& join);
    void start_round(const action_dialect::Histories& histories);
    void show_round(const action_dialect::Histories& histories);
    void take_result(const action_dialect::SpinResult& result);
    void list_round(const action_dialect::SpinResult& result);
    void show_balance();

    // Betting
    void enableEvents_fn();
    void disableAllEvents_fn();
    /// Takes no more chips; what lies on the table stays.
    void close_table();
    void displayTimer_fn(int seconds_left);
    void cut_off();
    /// Shows `text`, unless it matters more that the chips on the table are not in this round.
    void show_status(const QString& text);

    // The wheel and the win
    void completeTimer_fn();
    void rotate_wheel_fn();
    void stop_wheel();
    void end_spin();
    /// The win display, which follows the result sound.
    void audioComplete(const action_dialect::SpinResult& result);
    void displayhistory_fn();

    // Leaving
    void closing();
    void close_fn();

    session::Visit& visit_;
    session::global& sfs_global_;
    SpinTimerView view_;
    SpinTable table_;
    ActionRound round_;

    /// This client is in the running round, and takes its result.
    bool gamestarted_ = false;
    /// The newest from its arrival until the wheel stops on it, unless the cut-off comes after it.
    RoundResult<action_dialect::SpinResult> result_;
    action_dialect::Results history_val_;
    action_dialect::Results history_bon_;

    double wheel_speed_ = 0;
    double minNum_ = 0;
    stage::FrameHandler spin_;
    stage::FrameHandler count_up_;
    stage::Timer waiting_timer_;
};

} // namespace quelmarin::games::wheel_card_race
