#pragma once

#include "games/coupon_round/round_countdown.h"
#include "games/draw/betting.h"
#include "games/draw/draw_ticket_api.h"

namespace quelmarin::games::draw {

/// The clock of a draw game: the marks of the countdown, the ticket, the result poll and the show. The
/// next draw is already counting down while the last one is being shown.
class DrawCycle {
public:
    struct Handlers {
        stage::Action on_cut_off;
        stage::Action close_game;
    };

    /// Joins the running draw.
    DrawCycle(session::Visit& visit, const Skin& skin, DrawView& view, Betting& betting, DrawTicketApi& api,
              Handlers handlers);

    void PurchaseTicket_fn();

private:
    void gameTimer_fn(int seconds_left);
    void gameTimerComplete_fn();
    void game_counter_update_fn();
    void close_betting();
    void cut_off();
    void completed_betok(const QString& coupon_code);

    void start_poll();
    void accessWinValue_fn();
    void poll_again();
    void store(const DrawOutcome& outcome);

    void StartSpin();
    void show_result();
    void Show_Final_Bonus_and_Result();
    void show_Result();
    void show_win();
    void winpop_timercomplete_fn();
    void reset_game_scene();
    void show_draw();

    session::Visit& visit_;
    session::global& sfs_global_;
    const Skin& skin_;
    DrawView& view_;
    Betting& betting_;
    DrawTicketApi& api_;
    Handlers handlers_;

    bool draw_completed_ = false; ///< The result is in.
    bool draw_wait_ = false;      ///< The draw has ended without it, and the clock's face stands still.
    bool buy_send_ = false;
    int draw_access_counter_ = 0;
    stage::Lifetime running_draw_;
    stage::Timer winWaitTimer_;
    stage::Timer winpop_timer_;
    RoundCountdown countdown_;
};

} // namespace quelmarin::games::draw
