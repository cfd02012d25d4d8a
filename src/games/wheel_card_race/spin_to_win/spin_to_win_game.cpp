/*
 * Runs a wheel game in which the player starts each spin, singly or as a series. spining_fn()
 * sends the stakes and sets the wheel turning at once; the reply merely sets draw_completed_,
 * after which the frame handler slows the wheel until stop_wheel() shows the result. From there a
 * win display or a pause leads to the next spin or back to betting. The result, bonus and credit
 * are read from sfs_global_, which belongs to the visit, while timers and sound callbacks carry
 * control from step to step.
 */
#include "games/wheel_card_race/spin_to_win/spin_to_win_game.h"

#include "games/wheel_card_race/spin_to_win/spin_to_win.h"
#include "games/wheel_card_race/spin_to_win/spin_to_win_rules.h"
#include "net/numbers.h"
#include "session/sound_bank.h"

namespace quelmarin::games::wheel_card_race {
namespace {

using namespace session::sound_bank;
using namespace spin_to_win_rules;

constexpr auto reply_wait = 5s;
constexpr auto pause_length = 3s;

/// Nothing unless the history has a whole number within `low..high` at `index`.
std::optional<int> entry_of(const net::History& history, std::size_t index, int low, int high)
{
    // An index past the end and an empty entry are treated alike, so a short history needs no
    // special handling by the caller.
    if (index >= history.size() || !history[index])
        return std::nullopt;
    return net::Json(*history[index]).integer(low, high);
}

} // namespace

session::GameModule spin_to_win()
{
    return {spin_to_win_emblem(), [](const net::Json&) { return session::screen_maker<SpinToWinGame>(); }};
}

SpinToWinGame::SpinToWinGame(session::Visit& visit)
    : visit_(visit), sfs_global_(visit.sfs_global), view_(visit.root),
      table_(visit, view_.table, [this] { view_.show_top_up(); }),
      flow_(visit,
            {.code = "G-13",
             .highest_result = ten_numbers::count - 1,
             .highest_bonus = ten_numbers::highest_bonus},
            {.on_result =
                 [this] {
                     // The wheel is not stopped here: rotate_wheel_fn() sees the flag on its next
                     // frame and begins to slow down. Stopping the timer keeps a spin that has
                     // been answered from being reported as a network failure.
                     draw_completed_ = true;
                     winWaitTimer_.stop();
                 },
             .on_failure = [this](Failure failure) { spin_failed(failure); }}),
      spin_(visit.clock), winWaitTimer_(visit.clock), spin_win_timer_(visit.clock)
{
    sfs_global_.winNo = 0;
    sfs_global_.bonus = 1;
    set_autocount(1);

    // Each of these is hidden while it must not act.
    view_.spin_btn.on_press = [this] { spin_fn(); };
    view_.stop_btn.on_press = [this] { set_autoactive(false); };
    view_.increment_btn.on_press = [this] { step_autocount(next_length(autocount_)); };
    view_.decrement_btn.on_press = [this] { step_autocount(previous_length(autocount_)); };

    // The two failure overlays lead out as well, so on those closing() runs a second time after
    // spin_failed().
    for (stage::Node* way_out :
         std::initializer_list<stage::Node*>{&view_.table.close_btn, &view_.table.second_close_btn,
                                             &view_.game_unavailable, &view_.network_error}) {
        way_out->on_press = [this] {
            closing();
            visit_.go_to_lobby();
        };
    }
    add_betting_fn();
    displayhistory_fn();
}

void SpinToWinGame::add_betting_fn()
{
    set_autoactive(false);
    view_.wheel.hide_glow();
    view_.win_popup.hide();
    view_.increment_btn.show();
    view_.decrement_btn.show();
    table_.open();
}

void SpinToWinGame::remove_betting_fn()
{
    table_.close();
    view_.increment_btn.hide();
    view_.decrement_btn.hide();
    view_.wheel.hide_glow();
    draw_completed_ = false;
}

void SpinToWinGame::step_autocount(int count)
{
    set_autocount(count);
    visit_.sounds.play(s2w_button_snd);
}

void SpinToWinGame::set_autocount(int count)
{
    autocount_ = count;
    view_.autocount_txt.set_text(QString::number(count));
}

void SpinToWinGame::spin_fn()
{
    spining_fn();
    // This spin counts as the first of the series. A count of 3 becomes 2 here and 1 in
    // start_new_spin_fn(), whose next call plays the third spin and ends the series.
    if (autocount_ > 1) {
        set_autoactive(true);
        set_autocount(autocount_ - 1);
    }
}

void SpinToWinGame::spining_fn()
{
    // The reply has to come after this function is done, because remove_betting_fn() below clears
    // draw_completed_ for the new spin.
    flow_.smart_buy(table_.stakes().values());
    winWaitTimer_.start_once(reply_wait, [this] { spin_failed(Failure::network); });

    wheel_speed_ = ten_numbers::full_speed;
    spin_.attach([this] { rotate_wheel_fn(); });
    view_.clear_result();
    view_.hide_win();
    view_.wheel.play_inner_wheel();

    remove_betting_fn();
    table_.stakes().remember();
    table_.show_totals();
    view_.table.totalwin_txt.clear();
    view_.table.status_txt.set_text("Good luck!");
    visit_.sounds.stop_all();
    visit_.sounds.play(s2w_wheel_rotation_snd);
}

void SpinToWinGame::rotate_wheel_fn()
{
    view_.wheel.set_angle(view_.wheel.angle() + wheel_speed_);
    // Until the result is in, the short circuit skips run_down(), so the wheel keeps its full
    // speed and winNo is not used.
    if (draw_completed_ && !run_down(wheel_speed_, view_.wheel.angle(), sfs_global_.winNo))
        stop_wheel();
}

void SpinToWinGame::stop_wheel()
{
    spin_.detach();
    // Sets the exact resting angle, whatever small distance the last frame left.
    view_.wheel.set_angle(ten_numbers::rest_angle(sfs_global_.winNo));
    view_.wheel.play_glow();
    view_.wheel.hide_inner_wheel();
    view_.show_result(sfs_global_.winNo, static_cast<int>(sfs_global_.bonus));
    view_.table.totalwin_txt.set_text(net::two_decimals(sfs_global_.win_amount));
    view_.table.status_txt.set_text(QStringLiteral("The number is %1").arg(sfs_global_.winNo));

    visit_.sounds.stop_all();
    // A win waits for the sound to end before it is shown, and then always pauses. Without a win
    // there is a pause only when the series goes on; otherwise betting opens at once.
    if (sfs_global_.win_amount > 0) {
        visit_.sounds.play(s2w_wheel_complete_snd, [this] { show_win(); });
        return;
    }
    visit_.sounds.play(s2w_wheel_complete_snd);
    displayhistory_fn();
    if (series_goes_on())
        pause();
    else
        add_betting_fn();
}

void SpinToWinGame::show_win()
{
    view_.show_win(sfs_global_.win_amount);
    if (sfs_global_.bonus > 1)
        view_.coin_animation.goto_and_play(2);
    visit_.sounds.play(s2w_youwin, [this] {
        displayhistory_fn();
        pause();
    });
}

void SpinToWinGame::displayhistory_fn()
{
    for (int i = 0; i < ten_numbers::history_length; ++i) {
        // A missing number leaves the box without one, while a missing bonus counts as 1.
        view_.table.history.box(i).display(
            entry_of(sfs_global_.history_winNo, i, 0, ten_numbers::count - 1),
            entry_of(sfs_global_.history_bonus, i, 1, ten_numbers::highest_bonus).value_or(1));
    }
}

void SpinToWinGame::set_autoactive(bool active)
{
    autoactive_ = active;
    view_.stop_btn.set_visible(active);
}

bool SpinToWinGame::series_goes_on() const
{
    // A bet equal to the credit may still be played: 50 on a credit of 50 goes on, 50 on 49 does
    // not.
    return autoactive_ && sfs_global_.total_bet <= sfs_global_.player_credit;
}

void SpinToWinGame::pause()
{
    spin_win_timer_.start_once(pause_length, [this] { start_new_spin_fn(); });
}

void SpinToWinGame::start_new_spin_fn()
{
    // Asked again after the pause, since the stop button may have been pressed meanwhile and
    // show_win() pauses without asking.
    if (!series_goes_on()) {
        add_betting_fn();
        return;
    }
    // The stakes on the table are spent; the same go on again.
    table_.stakes().clear();
    // Relies on the remember() call that spining_fn() made for the previous spin.
    table_.stakes().repeat();
    spining_fn();
    if (autocount_ > 1)
        set_autocount(autocount_ - 1);
    else
        set_autoactive(false);
}

void SpinToWinGame::spin_failed(Failure failure)
{
    // Everything that could carry the spin on is stopped before the notice appears. A result that
    // arrives later sets draw_completed_, but with the frame handler detached nothing acts on it.
    closing();
    if (ends_session(failure))
        visit_.go_to_login();
    else
        (failure == Failure::network ? view_.network_error : view_.game_unavailable).show();
}

// Ends a spin at whatever stage it is in, and so stops both timers and the frame handler without
// asking which of them is active.
void SpinToWinGame::closing()
{
    view_.wheel.hide_inner_wheel();
    view_.hide_win();
    view_.table.status_txt.clear();
    remove_betting_fn();
    spin_.detach();
    spin_win_timer_.stop();
    winWaitTimer_.stop();
    visit_.sounds.stop_all();
}

} // namespace quelmarin::games::wheel_card_race
