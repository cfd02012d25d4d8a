/*
 * Takes one draw after another from the countdown through ticket and result to the next betting.
 * Ticks trigger the clock checks, the cut-off and the result poll; the end of the round starts the
 * spin, and a chain of delayed calls then lands the wheel, shows the win and reopens betting. Poll
 * and spin meet in draw_completed_: store sets it, show_result closes the game without it, and
 * show_Result clears it for the next draw. What the server reports reaches the view through the
 * session state.
 */
#include "games/draw/draw_cycle.h"

#include "net/numbers.h"
#include "session/sound_bank.h"

#include <algorithm>
#include <cmath>

namespace quelmarin::games::draw {
namespace {

namespace sound_bank = session::sound_bank;

constexpr stage::Sound got_my_ticket{"got_my_ticket"};

// Seconds left
constexpr std::array resync_marks{240, 180, 120, 30};
constexpr int last_chance_mark = 20;
constexpr int cut_off_mark = 10;
constexpr int poll_mark = 5;

constexpr double least_ticket = 1;
constexpr int poll_tries = 5;
constexpr int wheel_sound_loops = 5;

constexpr auto hold_wait = 1s;
constexpr auto spin_length = 5s;
constexpr auto result_pause = 1200ms;
constexpr auto consolation_length = 4s;

} // namespace

DrawCycle::DrawCycle(session::Visit& visit, const Skin& skin, DrawView& view, Betting& betting,
                     DrawTicketApi& api, Handlers handlers)
    : visit_(visit), sfs_global_(visit.sfs_global), skin_(skin), view_(view), betting_(betting), api_(api),
      handlers_(std::move(handlers)), winWaitTimer_(visit.clock), winpop_timer_(visit.clock),
      countdown_(visit, {.on_tick = [this](int seconds_left) { gameTimer_fn(seconds_left); },
                         .on_round_end = [this] { gameTimerComplete_fn(); }})
{
    sfs_global_.bonus = 1;
    // Sets win_amount to 0 before show_draw paints it.
    reset_game_scene();
    show_draw();
    view_.show_time(sfs_global_.time_remaining);

    betting_.open_if_in_time();
    // The tick that starts the poll may already be gone when the visit begins this late.
    if (sfs_global_.time_remaining <= poll_mark)
        start_poll();
}

// The countdown

void DrawCycle::gameTimer_fn(int seconds_left)
{
    // The frame is the number of seconds gone, and the comparison keeps it at 1 or more. While
    // draw_wait_ is set the time display stands still.
    if (!draw_wait_ && seconds_left < sfs_global_.game_total_counter) {
        view_.timer_mc.goto_and_stop(sfs_global_.game_total_counter - seconds_left);
        view_.show_time(seconds_left);
    }
    if (seconds_left <= cut_off_mark)
        view_.info_txt.set_text("No More Play");

    if (std::ranges::count(resync_marks, seconds_left) > 0)
        game_counter_update_fn();
    if (seconds_left == last_chance_mark)
        visit_.sounds.play(sound_bank::s2w_lastChance_snd);
    if (seconds_left == cut_off_mark)
        cut_off();
    if (seconds_left == poll_mark)
        start_poll();
}

void DrawCycle::gameTimerComplete_fn()
{
    // Lets go of counter requests made during the draw that has just ended; their replies are tied
    // to it by guard.
    running_draw_.renew();
    // Without an outcome yet, the time display stays frozen until store or show_Result clears
    // this.
    draw_wait_ = !draw_completed_;
    StartSpin();
}

void DrawCycle::game_counter_update_fn()
{
    // The seconds of a draw that has ended say nothing about the next one.
    api_.game_counter_update_fn(running_draw_.guard([this](double seconds_gone) {
        // If game_total_counter is 300 and 250.7 seconds are gone, 50 are left. Only a smaller
        // number than the current one restarts the countdown, so a resync never adds time.
        const double seconds_left = std::max(0.0, sfs_global_.game_total_counter - std::floor(seconds_gone));
        if (seconds_left < sfs_global_.time_remaining)
            countdown_.restart(static_cast<int>(seconds_left));
    }));
}

void DrawCycle::close_betting()
{
    betting_.disableBetting_fn();
    handlers_.on_cut_off();
}

void DrawCycle::cut_off()
{
    close_betting();
    visit_.sounds.play(sound_bank::s2w_noMre_bets_snd);
    // With print_enabled off, the stakes on the board are bought here without a press of the
    // button. If the player has already bought, buy_send_ stops a second purchase.
    if (!sfs_global_.print_enabled && sfs_global_.total_bet >= least_ticket)
        PurchaseTicket_fn();
}

// The ticket

void DrawCycle::PurchaseTicket_fn()
{
    if (sfs_global_.total_bet < least_ticket)
        return view_.info_txt.set_text("Bet must be 2 or more");
    // Sets the flag and tests its old value in one step, so a draw sends at most one purchase.
    // winpop_timercomplete_fn clears it.
    if (std::exchange(buy_send_, true))
        return;
    view_.info_txt.clear();
    betting_.disableBetting_fn();
    api_.PurchaseTicket_fn(betting_.stakes(), [this](const QString& code) { completed_betok(code); });
}

void DrawCycle::completed_betok(const QString& coupon_code)
{
    visit_.sounds.play(got_my_ticket);
    view_.info_txt.set_text("Bet Accepted with id: " + coupon_code);
    // Stakes become what the repeat button puts back only once their ticket is accepted.
    betting_.rebet_setting_fn();
}

// The result poll

void DrawCycle::start_poll()
{
    draw_access_counter_ = poll_tries;
    accessWinValue_fn();
}

void DrawCycle::accessWinValue_fn()
{
    api_.accessWinValue_fn(
        {.on_outcome = [this](const DrawOutcome& outcome) { store(outcome); },
         .on_hold = [this] { winWaitTimer_.start_once(hold_wait, [this] { poll_again(); }); },
         .on_error = [this] { poll_again(); }});
}

void DrawCycle::poll_again()
{
    // Starting from 5, the count allows five requests: four without an outcome ask again, and the
    // fifth brings it to 0 and closes the game. A hold uses up a try just as an error does, but
    // waits a second first.
    if (--draw_access_counter_ > 0)
        accessWinValue_fn();
    else
        handlers_.close_game();
}

void DrawCycle::store(const DrawOutcome& outcome)
{
    // Still open only if a resync stepped over the cut-off. The new balance knows nothing of the
    // stakes on the board: taking them back would add to it, and a claim would take them off it.
    close_betting();

    draw_completed_ = true;
    draw_wait_ = false;
    // The texts are not repainted here: the new credit and win appear when show_draw runs after
    // the spin.
    sfs_global_.player_credit = outcome.balance;
    sfs_global_.winNo = outcome.win_number;
    sfs_global_.game_count = outcome.play_count;
    sfs_global_.next_draw_time = outcome.next_coupon_time;
    sfs_global_.bonus = outcome.bonus;
    sfs_global_.win_amount = outcome.total_coupon_amount;
    sfs_global_.history_winNo = outcome.history_number;
    sfs_global_.history_time = outcome.history_time;
    sfs_global_.history_bonus = outcome.history_bonus;
    view_.centrepiece.aim_at(drawn_position(outcome.win_number));
}

// The show

void DrawCycle::StartSpin()
{
    view_.bonus_window.hide();
    view_.Bonus_Anim.show();
    view_.Bonus_Anim.play();
    view_.centrepiece.spin();
    visit_.sounds.loop(sound_bank::Snd_Vuvud_Wheel, wheel_sound_loops);
    // The outcome may still arrive while the wheel turns; show_result is the last point at which
    // it is looked for.
    visit_.delayed.after(spin_length, [this] { show_result(); });
}

void DrawCycle::show_result()
{
    if (draw_completed_)
        Show_Final_Bonus_and_Result();
    else
        handlers_.close_game();
}

void DrawCycle::Show_Final_Bonus_and_Result()
{
    view_.Bonus_Anim.hide();
    view_.Bonus_Anim.goto_and_stop(1);
    view_.bonus_window.show_bonus(sfs_global_.bonus);
    visit_.sounds.stop_all();
    // A draw that names no position of the board ends with none lit; the rest of it stands.
    const std::optional<int> drawn = drawn_position(sfs_global_.winNo);
    view_.centrepiece.land_on(drawn);
    if (skin_.glows_with_result && drawn)
        view_.show_glow(*drawn);
    visit_.delayed.after(result_pause, [this] { show_Result(); });
}

void DrawCycle::show_Result()
{
    if (const std::optional<int> drawn = drawn_position(sfs_global_.winNo))
        view_.show_glow(*drawn);
    draw_wait_ = false;
    // Left set, this would let the next draw present the present result again if its own outcome
    // failed to arrive.
    draw_completed_ = false;
    show_draw();

    stage::Duration length = consolation_length;
    if (sfs_global_.win_amount > 0) {
        show_win();
        length = skin_.win_popup_seconds * 1s;
    } else {
        view_.info_txt.set_text("BETTER LUCK NEXT TIME");
    }
    // The wait is the skin's popup time after a win and four seconds otherwise; betting stays
    // closed until it ends.
    winpop_timer_.start_once(length, [this] { winpop_timercomplete_fn(); });
}

void DrawCycle::show_win()
{
    visit_.sounds.play(sound_bank::Snd_Vuvud_Win);
    view_.info_txt.clear();
    view_.win_popup.announce(net::plain(sfs_global_.win_amount));
    if (sfs_global_.bonus > 1)
        view_.coin_animation.goto_and_play(2);
}

void DrawCycle::winpop_timercomplete_fn()
{
    visit_.sounds.stop_all();
    buy_send_ = false;
    // The board is emptied before betting opens, because opening lights the buttons by the stakes
    // on it.
    reset_game_scene();
    betting_.open_if_in_time();
}

void DrawCycle::reset_game_scene()
{
    sfs_global_.win_amount = 0;
    view_.win_txt.set_text(net::two_decimals(0));
    betting_.clear_all_bet_position();
    view_.rest_result_show();
}

void DrawCycle::show_draw()
{
    view_.DrawTime.set_text(sfs_global_.next_draw_time);
    view_.unique_id_txt.set_text(net::plain(sfs_global_.game_count));
    view_.win_txt.set_text(net::two_decimals(sfs_global_.win_amount));
    view_.player_credit_txt.set_text(net::two_decimals(sfs_global_.player_credit));
    view_.history.lasthistory(sfs_global_);
}

} // namespace quelmarin::games::draw
