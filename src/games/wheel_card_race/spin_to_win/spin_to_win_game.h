#pragma once

#include "games/instant_spin/instant_spin_flow.h"
#include "games/wheel_card_race/spin_table/spin_table.h"
#include "games/wheel_card_race/spin_to_win/spin_to_win_view.h"

namespace quelmarin::games::wheel_card_race {

/// The ten-number wheel that spins when the player says so, once or in a series.
class SpinToWinGame final : public session::Screen {
public:
    explicit SpinToWinGame(session::Visit& visit);

private:
    // Betting
    void add_betting_fn();
    void remove_betting_fn();
    void step_autocount(int count);
    void set_autocount(int count);

    // A spin
    void spin_fn();
    void spining_fn();
    void rotate_wheel_fn();
    void stop_wheel();
    void show_win();
    void displayhistory_fn();

    // A series
    void set_autoactive(bool active);
    bool series_goes_on() const;
    void pause();
    void start_new_spin_fn();

    // Leaving
    void spin_failed(Failure failure);
    void closing();

    session::Visit& visit_;
    session::global& sfs_global_;
    SpinToWinView view_;
    SpinTable table_;
    InstantSpinFlow flow_;

    /// The spins that the next press runs; during a series, those still to start.
    int autocount_ = 1;
    bool autoactive_ = false;
    /// The spin's reply is in.
    bool draw_completed_ = false;
    double wheel_speed_ = 0;
    stage::FrameHandler spin_;
    stage::Timer winWaitTimer_;
    stage::Timer spin_win_timer_;
};

} // namespace quelmarin::games::wheel_card_race
