#include "games/wheel_card_race/double_chance/double_chance_game.h"

#include "games/socket_round/port_init.h"
#include "games/wheel_card_race/double_chance/double_chance.h"
#include "games/wheel_card_race/double_chance/view/looks.h"
#include "net/numbers.h"
#include "session/sound_bank.h"

namespace quelmarin::games::double_chance {
namespace {

using namespace session::sound_bank;

constexpr auto longest_result_wait = 10s;
constexpr auto win_display_time = 6s;
constexpr int spin_sound_loops = 999;
constexpr std::array<double, position_count> empty_board{};
constexpr auto place_your_bets_text = "Place Your Bets";

} // namespace

session::GameModule game_module()
{
    return {emblem(), [](const net::Json&) { return session::screen_maker<DoubleChanceGame>(); }};
}

DoubleChanceGame::DoubleChanceGame(session::Visit& visit)
    : visit_(visit), sfs_global_(visit.sfs_global), view_(visit.root, sfs_global_), sounds_(visit.sounds),
      betting_(sfs_global_, view_, sounds_, remainingTime_), spin_(visit, view_.panel),
      phase_(sfs_global_, {.least = cut_off_mark + 1}, RoundPhase::Clearing::at_opening), result_(phase_),
      socket_(visit, hello_dialect, phase_), displayTimer_(visit.clock), result_wait_(visit.clock),
      winAnimationTimer_(visit.clock), timer_display_(visit.clock)
{
    sfs_global_.win_amount = 0;
    timer_display_.start_repeating(1s, [this] { view_.totals.show_date(visit_.ports.device.now()); });
    arm_menu();
    // Socket, timers, tweens and sounds end with the visit, so leaving needs no teardown of its own.
    for (stage::Node* way_out : view_.ways_out())
        way_out->on_press = [this] { visit_.go_to_lobby(); };

    getValuesfromserver_fn();
    connectToSocket();
}

void DoubleChanceGame::arm_menu()
{
    MenuPanel& menu = view_.menu;
    InfoScreen& info = view_.info_screen;
    menu.btn_playslip.on_press = info.payslip_btn.on_press = [this] {
        view_.menu.hide();
        view_.info_screen.show_playslip(betting_.stakes());
    };
    menu.btn_gamehistory.on_press = info.history_btn.on_press = [this] {
        view_.menu.hide();
        view_.info_screen.show_gamehistory(sfs_global_.game_summary);
    };
    menu.btn_rules.on_press = info.help_btn.on_press = [this] {
        view_.menu.hide();
        view_.info_screen.show_help();
    };
    menu.btn_mute.on_press = [this] {
        sounds_.toggle_mute();
        view_.menu.btn_mute.goto_and_stop(sounds_.muted() ? 2 : 1);
    };
}

void DoubleChanceGame::getValuesfromserver_fn()
{
    port_init(
        visit_, {.game_code = "G-23", .names_action = true, .strict_expiry = true},
        [this] { completeServer_fn(); }, [this](Failure failure) { balance_failed(failure); });
}

void DoubleChanceGame::completeServer_fn()
{
    // The server knows nothing yet of the stakes on an open board.
    if (betting_.open())
        sfs_global_.player_credit -= sfs_global_.total_bet;
    view_.totals.show_balance(sfs_global_.player_credit);
    view_.totals.show_game_id(sfs_global_.game_count);
    open_betting_if_ready(place_your_bets_text);
}

void DoubleChanceGame::balance_failed(Failure failure)
{
    if (failure == Failure::expired)
        visit_.go_to_login();
    else
        networkErrorDisplay_fn(failure == Failure::network ? view_.network_error : view_.game_unavailable);
}

void DoubleChanceGame::connectToSocket()
{
    const auto unless_stopped = [this](void (DoubleChanceGame::*handler)(const net::Json&)) {
        return [this, handler](const net::Json& message) {
            if (!stopped_)
                (this->*handler)(message);
        };
    };
    socket_.open(sfs_global_.sfs_dbl_timer_port,
                 {.on_connect = [this] { socket_.send("initial_start", greeting(sfs_global_)); },
                  .routes = {{"initial_start", unless_stopped(&DoubleChanceGame::join_round)},
                             {"start_timer", unless_stopped(&DoubleChanceGame::start_round)},
                             {"angle_no", unless_stopped(&DoubleChanceGame::take_result)}},
                  .on_lost = [this] { networkErrorDisplay_fn(view_.network_error); }});
}

void DoubleChanceGame::join_round(const net::Json& message)
{
    if (const auto time_left = read_time_left(message))
        enter_round(message, *time_left, false, "Place Your Bets!");
}

void DoubleChanceGame::start_round(const net::Json& message)
{
    enter_round(message, round_length, true, place_your_bets_text);
}

void DoubleChanceGame::take_result(const net::Json& message)
{
    // The newest result before the spin is the one spun. A copy that comes during the spin, or once the
    // result has been shown, would be spun in the next round.
    const auto result = Result::read(message);
    if (!result || spin_.under_way() || phase_.phase() == RoundPhase::Phase::result)
        return;
    sfs_global_.win_amount = result->winamount;
    store_histories(message, sfs_global_);
    // Once a countdown has ended, a result is its round's until the wheels spin, though the next round's
    // countdown may have begun meanwhile.
    result_.hold(*result, spin_due_ ? spun_round_ : phase_.round());
    if (result_wait_.running()) {
        result_wait_.stop();
        wheelRotate_fn();
    }
}

void DoubleChanceGame::sendBettoServer_fn()
{
    ++sfs_global_.game_count;
    visit_.requests.post(bet_post_url(sfs_global_), {},
                         {{"test1", net::json_text(bet_record(sfs_global_, betting_.stakes()))}},
                         [this](const net::Reply&) { view_.status_bar.announce("Bet Confirmed"); }, {});
    betting_.assignRebet_fn();
}

void DoubleChanceGame::enter_round(const net::Json& message, int seconds, bool new_round,
                                   const QString& invitation)
{
    displayTimer_.stop();
    phase_.heard();
    if (seconds > 0) {
        remainingTime_ = seconds;
        phase_.counting_down(new_round);
        displayTimer_.start_counted(
            1s, seconds, [this] { displayTimer_fn(); }, [this] { displayTimerComplete_fn(); });
        open_betting_if_ready(invitation);
    }
    if (const auto digits = read_last_digits(message))
        last_digits_ = digits;
    store_histories(message, sfs_global_);
    history_fn();
}

void DoubleChanceGame::open_betting_if_ready(const QString& invitation)
{
    if (stopped_ || !phase_.may_open(remainingTime_))
        return;
    view_.status_bar.announce(invitation);
    view_.info_line.mark_open();
    sounds_.play(placeYourBets);

    spin_.put_away();
    // Putting the panel away calls off its arrival, which was to spin the last round to its result.
    if (spin_due_)
        wheelRotate_fn();
    view_.panel.hide_badges();
    view_.time.mark_open();
    // A result that came before betting opened is this round's, and is spun when its countdown ends.
    sfs_global_.win_amount = 0;
    phase_.opened();
    betting_.enableListeners_fn();
}

void DoubleChanceGame::displayTimer_fn()
{
    // The last tick leaves everything to the countdown's end.
    if (remainingTime_ == 1)
        return;
    view_.time.show_time(--remainingTime_);
    if (remainingTime_ == last_chance_mark) {
        view_.info_line.tell("Last chance");
        view_.status_bar.announce("Last chance");
        sounds_.play(s2w_lastChance_snd);
    }
    if (remainingTime_ == cut_off_mark)
        cut_off();
}

void DoubleChanceGame::cut_off()
{
    view_.info_line.tell("No more bets");
    view_.status_bar.announce("No More Bets");
    sounds_.play(no_more_bets);

    // If betting never opened, whatever lies on the board has gone out before.
    const bool staked_now = phase_.close_bets() && sfs_global_.total_bet > 0;
    betting_.disableListeners_fn();
    if (!staked_now)
        betting_.clearAll_fn();
    sendBettoServer_fn();
}

void DoubleChanceGame::displayTimerComplete_fn()
{
    // A countdown too short for a cut-off ends betting here. Its stakes never went out, and the balance
    // after the round is the server's, which never took them.
    if (phase_.countdown_ended()) {
        betting_.disableListeners_fn();
        betting_.clearAll_fn();
    }
    spun_round_ = phase_.round();
    spin_due_ = true;
    view_.time.show_time(0);
    view_.panel.add_bet_history(betting_.stakes());
    view_.panel.reset_middle();
    view_.totals.show_panel_total_bet(sfs_global_.total_bet);
    spin_.slide_in([this] { wheelRotate_fn(); });
    if (!result_.of(spun_round_))
        wait_for_result();
}

void DoubleChanceGame::history_fn()
{
    view_.history.show_results(sfs_global_);
    if (!last_digits_ || spin_.under_way())
        return;
    view_.panel.set_wheels(*last_digits_);
    view_.show_last_result(*last_digits_);
}

void DoubleChanceGame::wait_for_result()
{
    view_.panel.hide_badges();
    view_.totals.clear_win();
    view_.info_line.tell("For Amusement Only No Cash Value");
    sounds_.play(drum90);
    result_wait_.start_once(longest_result_wait, [this] { networkErrorDisplay_fn(view_.network_error); });
    spin_.spin_while_waiting();
}

void DoubleChanceGame::wheelRotate_fn()
{
    // A result that comes while the panel slides in has started the spin already.
    const Result* result = result_.of(spun_round_);
    if (!result || spin_.under_way())
        return;
    spin_due_ = false;
    spin_.spin_to(result->digits,
                  {.on_outer = [this, result = *result] { outer_rotation_OnComplete(result); },
                   .on_inner = [this, result = *result] { inner_rotation_OnComplete(result); }});
    view_.panel.begin_spin();
    view_.totals.clear_win();
    view_.totals.show_total_bet(sfs_global_.total_bet);
    sounds_.play(drum90, spin_sound_loops);
}

void DoubleChanceGame::outer_rotation_OnComplete(const Result& result)
{
    sounds_.play(cling_snd);
    winAnimationTimer_.start_once(win_display_time, [this] { winAnimationTimerComplete_fn(); });
    view_.panel.show_tens(result.digits.bahar);
}

void DoubleChanceGame::inner_rotation_OnComplete(const Result& result)
{
    sounds_.stop_all();
    sounds_.play(cling_snd);
    last_digits_ = result.digits;
    history_fn();

    view_.totals.show_win(result.winamount);
    view_.totals.show_total_bet(sfs_global_.total_bet);
    // After a late join the next round's betting may be open by now, and these are its stakes.
    const bool stakes_played = !betting_.open();
    // Listed once it is shown, so that a copy of the result is not listed again.
    if (stakes_played && sfs_global_.total_bet > 0)
        sfs_global_.game_summary.push_back(
            {net::plain(sfs_global_.game_count), sfs_global_.total_bet, result.winamount});
    if (stakes_played)
        sfs_global_.total_bet = 0;
    result_.forget();
    phase_.result_shown(spun_round_);

    view_.panel.show_result(result.digits, result.bonus);
    if (result.winamount > 0) {
        sounds_.play(youwin_snd);
        view_.panel.celebrate(result.winamount);
    }
    view_.board.show_glows(result.digits, stakes_played ? betting_.stakes() : empty_board);
    getValuesfromserver_fn();
}

void DoubleChanceGame::winAnimationTimerComplete_fn()
{
    view_.board.hide_glows();
    spin_.slide_out();
}

void DoubleChanceGame::networkErrorDisplay_fn(stage::Node& overlay)
{
    overlay.show();
    stopped_ = true;
    result_wait_.stop();
    displayTimer_.stop();
    winAnimationTimer_.stop();
    spin_.halt();
    betting_.disableListeners_fn();
    phase_.halt();
    view_.info_line.mark_closed();
    sounds_.stop_all();
}

} // namespace quelmarin::games::double_chance
