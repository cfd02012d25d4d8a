/*
 * Plays the timed wheel by joining the round's countdown, the server's messages, the betting table
 * and the spin. A round runs from enableEvents_fn through the ticks to cut_off, then
 * completeTimer_fn starts the wheel and stop_wheel shows the outcome. The result may arrive before
 * the spin or during it, and result_ holds it until the wheel has run down. Two flags guard the
 * order: gamestarted_ lets a result in, while sfs_global_.game_started keeps a new round from
 * starting until the last one has been shown.
 */
#include "games/wheel_card_race/spin_timer/spin_timer_game.h"

#include "games/wheel_card_race/spin_timer/spin_timer.h"
#include "games/wheel_card_race/spin_timer/spin_timer_rules.h"
#include "games/wheel_card_race/spin_timer/stopwatch.h"
#include "net/numbers.h"
#include "session/sound_bank.h"

namespace quelmarin::games::wheel_card_race {
namespace {

using namespace session::sound_bank;
using namespace spin_timer_rules;
using action_dialect::Results;

constexpr auto result_wait = 10s;
constexpr auto waiting_text = "Wait for the next round";

void pop_up(stage::Clip& pop)
{
    // The frame is set before the clip is shown, so the frame it last stood on is not seen.
    pop.goto_and_play(2);
    pop.show();
}

/// Exactly as many as there are boxes: a longer list loses its oldest, a shorter one gets empty places.
Results newest_of(Results results)
{
    // Ten empty places go in front and the last ten entries are kept. Three results make 13
    // entries, of which seven empty ones and the three remain; twelve make 22, and the two oldest
    // fall away.
    results.insert(results.begin(), ten_numbers::history_length, std::nullopt);
    return {results.end() - ten_numbers::history_length, results.end()};
}

void push_newest(Results& results, int value)
{
    // Keeps the length constant. The list must not be empty, which the fixed length of both
    // histories ensures.
    results.erase(results.begin());
    results.push_back(value);
}

} // namespace

session::GameModule spin_timer()
{
    return {spin_timer_emblem(), [](const net::Json&) { return session::screen_maker<SpinTimerGame>(); }};
}

// round_ is built on table_.stakes() and result_ on round_.phase(), so the members must be
// declared in that order. Until the server sends its lists, the history holds zeros with a bonus
// of 1.
SpinTimerGame::SpinTimerGame(session::Visit& visit)
    : visit_(visit), sfs_global_(visit.sfs_global), view_(visit.root, sfs_global_.game_summary),
      table_(visit, view_.table, [this] { pop_up(view_.insufficient_balance); }),
      round_(visit,
             {.balance = {.game_code = "G-24", .names_action = true},
              .port = sfs_global_.sfs_s2wproTimer_port,
              .length = round_length,
              .network_error = view_.network_error,
              .game_unavailable = view_.game_unavailable,
              .plays_on_without_balance = true},
             table_.stakes()),
      result_(round_.phase()), history_val_(ten_numbers::history_length, 0),
      history_bon_(ten_numbers::history_length, 1), spin_(visit.clock), count_up_(visit.clock),
      waiting_timer_(visit.clock)
{
    sfs_global_.game_started = false;
    view_.table.status_txt.set_text(waiting_text);
    view_.table.info_btn->set_dimmed(true);
    view_.ok_btn.on_press = [this] {
        view_.insufficient_balance.goto_and_play(SpinTimerView::run_out_frame);
    };
    // Every way out, also a press on either error notice, ends the round properly through
    // close_fn().
    for (stage::Node* way_out :
         std::initializer_list<stage::Node*>{&view_.table.close_btn, &view_.table.second_close_btn,
                                             &view_.game_unavailable, &view_.network_error})
        way_out->on_press = [this] { close_fn(); };
    displayhistory_fn();
    // Comes last because the handlers use the view and the history prepared above.
    round_.begin(round_handlers());
}

ActionRound::Handlers SpinTimerGame::round_handlers()
{
    return {.routes = action_dialect::spin_timer_routes(std::bind_front(&SpinTimerGame::join_round, this),
                                                        std::bind_front(&SpinTimerGame::start_round, this),
                                                        std::bind_front(&SpinTimerGame::take_result, this)),
            .on_balance = [this] { show_balance(); },
            .open_betting = [this] { enableEvents_fn(); },
            .on_tick = [this](int seconds_left) { displayTimer_fn(seconds_left); },
            .close_unsent =
                [this] {
                    // Unlike cut_off(), this neither sends the stakes nor remembers them for
                    // PREVIOUS.
                    close_table();
                    show_status("No more bets");
                },
            .on_time_up = [this] { completeTimer_fn(); },
            .closing = [this] { closing(); }};
}

void SpinTimerGame::join_round(const action_dialect::Join& join)
{
    // With time left on the countdown its result is still to come and is wanted, even if betting
    // has not opened here.
    if (join.time > 0)
        gamestarted_ = true;
    round_.join(join.time);
    show_round(join);
}

void SpinTimerGame::start_round(const action_dialect::Histories& histories)
{
    // The last round has not been shown to its end, so this start is passed over.
    if (sfs_global_.game_started)
        return;
    // A round that the player only watched may still be spinning. Its stop would make the client drop
    // the result of this one, in which there may be stakes.
    if (spin_.attached())
        end_spin();
    // Before show_round(), which reads the seconds left from the round.
    round_.start();
    show_round(histories);
}

void SpinTimerGame::show_round(const action_dialect::Histories& histories)
{
    history_val_ = newest_of(histories.history);
    history_bon_ = newest_of(histories.bonus);
    displayhistory_fn();
    // The newest result is at the back, and the wheel is set to rest on it. An empty place leaves
    // the wheel as it is.
    if (const auto newest = history_val_.back())
        view_.wheel.set_angle(ten_numbers::rest_angle(*newest));
    view_.time.show_time(round_.seconds_left());
    // The connection notice goes when both first messages are in. They may come in either order,
    // so show_balance() makes the same test.
    if (round_.phase().both_received())
        view_.s2w_connect.dismiss();
}

void SpinTimerGame::take_result(const action_dialect::SpinResult& result)
{
    // The newest result before the wheel runs down is the one it stops on, and is listed: an earlier
    // one may be a copy of another round's. One that comes while it runs down is a copy, and would
    // throw it back.
    if (!gamestarted_ || (result_ && spin_.attached()))
        return;
    result_.hold(result);
    sfs_global_.win_amount = result.win_amount;
    // Sets the wheel off its resting place by the lead that the run-down will cover. This may be
    // in the middle of a spin; from then on the wheel slows down.
    view_.wheel.set_angle(ten_numbers::rest_angle(result.win_no) + run_down_lead);
    visit_.sounds.stop_all();
    visit_.sounds.play(s2w_wheel_rotation_snd);
    // The result has come, so the round must no longer be given up for want of one.
    waiting_timer_.stop();

    // The server's win is compared with the one reckoned from the stakes in play. A stake of 10 on
    // the winning number with a bonus of 3 makes 10 × 9 × 3 = 270; another figure gives the round
    // up, after it has been listed.
    if (round_.knows_stakes_in_play() &&
        result.win_amount != win_of(round_.stakes_in_play(), result.win_no, result.bonus)) {
        list_round(result);
        round_.give_up();
    }
}

void SpinTimerGame::list_round(const action_dialect::SpinResult& result)
{
    // A round that was only watched has no total in play and is not listed.
    if (const double total = round_.total_in_play(); total > 0)
        sfs_global_.game_summary.push_back({net::plain(sfs_global_.game_count), total, result.win_amount});
}

void SpinTimerGame::show_balance()
{
    view_.table.show_credit(sfs_global_.player_credit);
    if (round_.phase().both_received())
        view_.s2w_connect.dismiss();
}

void SpinTimerGame::enableEvents_fn()
{
    sfs_global_.game_started = true;
    gamestarted_ = true;
    view_.wheel.hide_glow();
    view_.wheel.hide_inner_wheel();
    table_.open();
    // Set here and removed in close_table(), so the window can be opened only while betting is
    // open.
    view_.table.info_btn->on_press = [this] { view_.info_window.show_info_rules_fn(); };
    view_.table.info_btn->set_dimmed(false);

    pop_up(view_.place_chips_pop);
    visit_.sounds.play(place_bets_snd);
    for (WinPanel* panel : view_.win_panels)
        panel->goto_and_play(SpinTimerView::run_out_frame);
    // After a win the strip is redrawn only when the win sound ends. If betting opens before that,
    // this call brings it up to date.
    displayhistory_fn();
}

void SpinTimerGame::disableAllEvents_fn()
{
    close_table();
    view_.wheel.hide_glow();
    view_.result.dismiss();
    pop_up(view_.no_more_bets_pop);
    visit_.sounds.play(s2w_noMre_bets_snd);

    // A result held before the cut-off belongs to an earlier round, and the wheel would stop on
    // it.
    result_.forget();
    sfs_global_.win_amount = 0;
}

void SpinTimerGame::close_table()
{
    table_.close();
    // Leaves the line empty, so a caller that wants a message has to set it afterwards.
    view_.table.status_txt.clear();
    view_.table.info_btn->on_press = nullptr;
    view_.table.info_btn->set_dimmed(true);
    view_.insufficient_balance.hide();
}

void SpinTimerGame::displayTimer_fn(int seconds_left)
{
    view_.time.show_time(seconds_left);
    if (seconds_left == ActionRound::cut_off_mark)
        cut_off();
    if (seconds_left == last_chance_mark) {
        pop_up(view_.last_chance_pop);
        visit_.sounds.play(s2w_lastChance_snd);
    }
}

void SpinTimerGame::cut_off()
{
    // The table closes first, so no chip can move while the stakes are settled and sent.
    disableAllEvents_fn();
    // Settles what is in play. A total under least_total is not played, and total_in_play() is
    // then 0 although the chips still lie on the table.
    round_.close_bets(least_total);
    // Also if betting never opened: the wheel is going to spin, and needs a result to stop on.
    gamestarted_ = true;
    if (round_.total_in_play() > 0)
        action_dialect::send_race_bets(round_.socket(), sfs_global_, round_.stakes_in_play());
    // Done whether or not the stakes were sent, so PREVIOUS can also bring back a total that was
    // too low to be played.
    table_.stakes().remember();
    show_status("No more bets");
}

void SpinTimerGame::show_status(const QString& text)
{
    stage::TextField& status_txt = view_.table.status_txt;
    // Compares what lies on the table with what is in play. With no stakes both are 0 and the
    // plain text appears; otherwise a difference means the stakes were not played, and the text
    // gives the reason if it was the minimum.
    if (sfs_global_.total_bet == round_.total_in_play())
        status_txt.set_text(text);
    else if (sfs_global_.total_bet < least_total)
        status_txt.set_text("Not played: minimum is " + net::plain(least_total));
    else
        status_txt.set_text("No bet in this round");
}

void SpinTimerGame::completeTimer_fn()
{
    wheel_speed_ = ten_numbers::full_speed;
    spin_.attach([this] { rotate_wheel_fn(); });
    view_.wheel.play_inner_wheel();
    // With a result already in hand there is nothing to wait for. Otherwise the round is given up
    // after ten seconds, unless take_result() or end_spin() stops the timer first.
    if (!result_)
        waiting_timer_.start_once(result_wait, [this] { round_.give_up(); });
    visit_.sounds.stop_all();
    visit_.sounds.play(s2w_whl_rotation_snd);
}

void SpinTimerGame::rotate_wheel_fn()
{
    view_.wheel.set_angle(view_.wheel.angle() + wheel_speed_);
    // Without a result run_down() is not called, so the wheel keeps its full speed of 20 degrees a
    // frame, a turn in 18 frames. With one, each frame slows it until run_down() returns false.
    if (result_ && !run_down(wheel_speed_))
        stop_wheel();
}

void SpinTimerGame::stop_wheel()
{
    // A copy, because end_spin() forgets the held result.
    const action_dialect::SpinResult result = *result_;
    end_spin();
    list_round(result);
    // The lists take the result now, but the strip is redrawn later: further down without a win,
    // after the win sound with one.
    push_newest(history_val_, result.win_no);
    push_newest(history_bon_, result.bonus);

    // Puts the number exactly at the pointer, whatever the run-down has left over.
    view_.wheel.set_angle(ten_numbers::rest_angle(result.win_no));
    view_.wheel.play_glow();
    view_.result.display(result.win_no, result.bonus);
    view_.table.mark_winner(result.win_no);
    view_.table.totalwin_txt.set_text(net::two_decimals(result.win_amount));
    show_status(waiting_text);
    round_.refresh_balance();

    visit_.sounds.stop_all();
    if (result.win_amount > 0) {
        // The rest of a win waits for this sound to end, and game_started stays set until then.
        // The result is captured by value because this function has long returned.
        visit_.sounds.play(s2w_wheel_complete_snd, [this, result] { audioComplete(result); });
    } else {
        visit_.sounds.play(s2w_wheel_complete_snd);
        displayhistory_fn();
        sfs_global_.game_started = false;
    }
}

void SpinTimerGame::end_spin()
{
    spin_.detach();
    waiting_timer_.stop();
    view_.wheel.hide_inner_wheel();
    result_.forget();
    // From here take_result() turns away late copies until a new round sets the flag again.
    gamestarted_ = false;
}

void SpinTimerGame::audioComplete(const action_dialect::SpinResult& result)
{
    // The bonus is both divisor and index, so it must be at least 1 and have a panel. A win of 270
    // with a bonus of 3 counts up to 90 on panel 2 and shows three times the count as the total.
    const double base_win = result.win_amount / result.bonus;
    WinPanel& panel = *view_.win_panels[result.bonus - 1];
    minNum_ = count_up_start(base_win);
    panel.show_amounts(minNum_, minNum_ * result.bonus);
    pop_up(panel);

    // `panel` refers to an object of the view, not to a local, so the reference still holds after
    // this function returns.
    count_up_.attach([this, &panel, base_win, bonus = result.bonus] {
        if (minNum_ < base_win)
            ++minNum_;
        panel.show_amounts(minNum_, minNum_ * bonus);
    });
    // The end of the sound ends the count, wherever it has got to, and puts up the exact amounts.
    visit_.sounds.play(s2w_youwin, [this, &panel, base_win, total_win = result.win_amount] {
        count_up_.detach();
        panel.show_amounts(base_win, total_win);
        displayhistory_fn();
    });
    // Cleared while the count still runs, so the next round can start without waiting for it.
    sfs_global_.game_started = false;
}

void SpinTimerGame::displayhistory_fn()
{
    // The oldest result goes in box 0 and the newest in the last. A place without a bonus is shown
    // as 1, which has no badge.
    for (int i = 0; i < ten_numbers::history_length; ++i)
        view_.table.history.box(i).display(history_val_[i], history_bon_[i].value_or(1));
}

void SpinTimerGame::closing()
{
    round_.end();
    disableAllEvents_fn();
    end_spin();
    // Otherwise detached only when the win sound ends, which cannot be relied on once the sounds
    // are stopped.
    count_up_.detach();
    view_.s2w_connect.dismiss();
    view_.info_window.remove_rows();
    // Must follow disableAllEvents_fn(), which plays a sound of its own.
    visit_.sounds.stop_all();
}

void SpinTimerGame::close_fn()
{
    // The round can also call closing() itself through its handlers; the way to the lobby belongs
    // only to the player's own exit.
    closing();
    visit_.go_to_lobby();
}

} // namespace quelmarin::games::wheel_card_race
