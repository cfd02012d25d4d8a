/*
 * Runs the target wheel game between the player, the view and the coupon flow. Presses change
 * stakes_, which is then drawn through show_stakes; flow_ decides when betting is open, when a
 * coupon may go out and how a round ended, and calls back here to spin or to report a purchase or
 * a prize. Clock ticks close the betting at the cut-off and send the coupon. A spin ends in
 * show_win or show_loss, and betting reopens only when flow_.open_betting() agrees. What the
 * editions do differently goes through edition_ and the on_ hooks.
 */
#include "games/coupon_wheels/target/target_wheel.h"

#include "net/numbers.h"
#include "session/sound_bank.h"

namespace quelmarin::games::coupon_wheels::target {

namespace {

constexpr int first_chip = 1;
constexpr stage::Duration hold_period = 150ms;
constexpr stage::Duration count_up_period = 30ms;

} // namespace

// There are three outcomes: nullopt when the stakes cannot be used, an empty list when no coupon
// was accepted, and otherwise the stakes to put back. Callers must keep the first two apart, since
// an empty list is a normal start.
std::optional<std::vector<double>> read_resumed_stakes(const net::Json& load)
{
    // A last result off the wheel is no reason to refuse the game: the wheel then stays where it is.
    // A stake above what one number may hold is no coupon that the player could have bought.
    auto stakes = load["coupon_details"].amounts(number_count, position_limit);
    if (!stakes)
        return std::nullopt;
    // Without an accepted coupon, stakes on the board would be chips that nobody has paid for.
    return load["total_play"].amount() > 0.0 ? *stakes : std::vector<double>{};
}

// count_up_ is handed text fields that view_ creates, so view_ has to be initialised before it.
// The edition picks the field for the last number bet on through a pointer to member.
TargetWheel::TargetWheel(session::Visit& visit, CouponTerms terms, const Edition& edition, const Skin& skin)
    : visit_(visit), sfs_global_(visit.sfs_global), view_(visit, edition.view, skin),
      stakes_(number_count, purse_of(sfs_global_)), flow_(visit, std::move(terms), *this), edition_(edition),
      bet_point_(sfs_global_.*edition.bet_point), hold_(visit.stage, hold_period),
      count_up_(visit.clock, count_up_period, *view_.balance_txt, *view_.total_won_txt),
      spin_frame_(visit.clock)
{
}

void TargetWheel::set_up(std::span<const double> resumed_stakes, std::vector<net::Json> history)
{
    // Has to be stored before initial_conditions, which draws the history strip from it.
    history_ = std::move(history);
    view_.wincoin->goto_and_stop(TargetView::coins_rest_frame);
    sfs_global_.coinValue = first_chip;
    view_.chips->select(first_chip);
    arm_chips(true);

    view_.total_won_txt->set_text(net::plain(sfs_global_.win_amount));
    view_.time_blink->show_time(sfs_global_.time_remaining, time_text(sfs_global_.time_remaining));
    stakes_.resume(resumed_stakes);
    // Remembering comes after resuming, so that it takes in the resumed stakes.
    stakes_.remember();
    show_stakes();
    initial_conditions();

    view_.cancel_bet->on_click = [this] { clear_all_bets(); };
    view_.take_btn->on_click = [this] { take_fn(); };
    view_.exit_btn->on_click = [this] {
        play(session::sound_bank::exit_snd);
        visit_.go_to_lobby();
    };
}

void TargetWheel::initial_conditions()
{
    // Betting starts out closed, and the last result is shown in any case. Only then does the flow
    // say whether to open the board or to offer a waiting win.
    offer_previous(false);
    withdraw_stake_buttons();
    view_.show_betting(false);
    show_result({.number = sfs_global_.winNo, .bonus = sfs_global_.bonus});

    const TakeCouponFlow::Entry entry = flow_.initial_conditions();
    if (entry == TakeCouponFlow::Entry::betting) {
        add_betting_fn();
    } else if (entry == TakeCouponFlow::Entry::win_waiting) {
        // A last result may lie off the wheel and must not index positions. The win can still be
        // taken then, just without a pulsing number.
        if (on_wheel(sfs_global_.winNo))
            view_.positions[sfs_global_.winNo]->play();
        offer_take();
        say(edition_.entry_win_text);
    }
}

void TargetWheel::play(const std::optional<stage::Sound>& sound)
{
    if (sound)
        visit_.sounds.play(*sound);
}

// Betting

void TargetWheel::arm_chips(bool armed)
{
    // An empty handler disarms the chips. The selected value stays in coinValue for the next
    // round.
    if (!armed)
        return view_.arm_chips({});
    view_.arm_chips([this](int value) {
        sfs_global_.coinValue = value;
        view_.chips->select(value);
        play(edition_.click_sound);
    });
}

void TargetWheel::add_betting_fn()
{
    say(edition_.betting_text);
    for (int number = 0; number < number_count; ++number) {
        Position& position = *view_.positions[number];
        // Handlers are assigned, not added, so calling this while betting is already open replaces
        // them and a press still places one chip.
        position.on_press = [this, number] { add_coin_fn(number); };
        position.on_right_press = [this, number] { rightClick_betRemove(number); };
        position.on_over = [&position] { position.goto_and_stop(Position::lit_frame); };
        // Leaving a number ends a held press, and redraws it from its stake, because the pointer
        // had lit it even if it was empty.
        position.on_out = [this, number] {
            hold_.stop();
            view_.show_stake(number, stakes_[number]);
        };
    }
    view_.show_betting(true);
    on_betting(true);
}

void TargetWheel::remove_betting_fn()
{
    for (Position* position : view_.positions)
        position->on_press = position->on_right_press = position->on_over = position->on_out = nullptr;
    cancel_last_off();
    // A press may still be held down at this point. Without stopping it, chips would go on falling
    // after betting has closed.
    hold_.stop();
    view_.show_betting(false);
    on_betting(false);
}

void TargetWheel::add_coin_fn(int number)
{
    if (!place(number))
        return;
    // Recorded only after a chip has gone down, so a refused press does not change which number
    // CANCEL LAST acts on.
    bet_point_ = number;
    // The first chip is placed at once, and holding tries another every 150 ms. The first refusal
    // ends the repeat.
    hold_.start([this, number] {
        if (place(number))
            on_hold_placed();
        else
            hold_.stop();
    });
}

bool TargetWheel::place(int number)
{
    if (stakes_.try_place(number, sfs_global_.coinValue, position_limit) != Stakes::Refusal::none)
        return false;
    show_stakes();
    offer_stake_buttons();
    play(edition_.bet_sound);
    return true;
}

void TargetWheel::rightClick_betRemove(int number)
{
    // A left press may still be repeating; it would put back what is taken away here.
    hold_.stop();
    bet_point_ = number;
    if (stakes_[number] > 0)
        take_back(number);
    if (sfs_global_.total_bet < 1)
        withdraw_stake_buttons();
}

void TargetWheel::specific_bet_canceling()
{
    // bet_point_ may be unset, or may name a number that has since been emptied, for instance by a
    // right click. Both end here.
    if (!flow_.stakes_open() || !bet_point_ || stakes_[*bet_point_] == 0)
        return;
    take_back(*bet_point_);
    if (sfs_global_.total_bet < 1) {
        show_stake_buttons(false);
        // The click handler stays in place, unlike in withdraw_stake_buttons. Another click then
        // ends at the check above, since the stake is 0.
        view_.cancel_spc->goto_and_stop(1);
    }
    reopen_betting();
}

void TargetWheel::reopen_betting()
{
    // The round says whether: not over a waiting win or an outstanding result.
    if (flow_.open_betting())
        add_betting_fn();
}

void TargetWheel::take_back(int number)
{
    stakes_.take_back(number);
    show_stakes();
    play(edition_.clear_sound);
}

void TargetWheel::clear_all_bets()
{
    if (!flow_.stakes_open())
        return;
    withdraw_stake_buttons();
    stakes_.take_back_all();
    show_stakes();
    play(edition_.clear_sound);
    reopen_betting();
}

// Returns whether stakes were put back. The sound and the stake buttons are left to the caller.
bool TargetWheel::previous_fn()
{
    if (!flow_.stakes_open() || !stakes_.can_repeat())
        return false;
    stakes_.repeat();
    show_stakes();
    return true;
}

void TargetWheel::offer_stake_buttons()
{
    view_.previous_btn->hide();
    show_stake_buttons(true);
    view_.cancel_spc->play();
    view_.cancel_spc->on_click = [this] { specific_bet_canceling(); };
}

void TargetWheel::withdraw_stake_buttons()
{
    show_stake_buttons(false);
    cancel_last_off();
}

// Takes away the look and the handler together, so the button does not pulse without acting or act
// without pulsing. offer_stake_buttons sets both again.
void TargetWheel::cancel_last_off()
{
    view_.cancel_spc->goto_and_stop(1);
    view_.cancel_spc->on_click = nullptr;
}

void TargetWheel::show_board()
{
    for (int number = 0; number < number_count; ++number)
        view_.show_stake(number, stakes_[number]);
}

void TargetWheel::show_stakes()
{
    // A running count still writes to the balance and the win. Finishing it first keeps it from
    // overwriting the totals shown below.
    count_up_.finish();
    show_board();
    view_.show_totals(sfs_global_);
}

// The coupon

void TargetWheel::timer_fn(int seconds_left)
{
    // Only the dial and the chips depend on this check. The hook, the blinking and the cut-off
    // below follow each tick even while the clock stands still.
    if (!flow_.clock_stands_still() && seconds_left < sfs_global_.game_total_counter) {
        if (seconds_left < coupon_marks::cut_off)
            arm_chips(false);
        view_.time_blink->show_time(seconds_left, time_text(seconds_left));
    }
    on_tick(seconds_left);
    if (seconds_left > coupon_marks::cut_off && seconds_left <= coupon_marks::blink_from)
        view_.time_blink->play();
    // Tests for equality, so the later ticks of the same countdown do not close the betting and
    // send the coupon again.
    if (seconds_left == coupon_marks::cut_off)
        cut_off();
}

void TargetWheel::cut_off()
{
    view_.time_blink->goto_and_stop(1);
    // A number under the pointer is lit without a stake, and remove_betting_fn is about to drop
    // the handler that would unlight it. Redrawing the empty ones leaves only real stakes lit.
    for (int number = 0; number < number_count; ++number)
        if (stakes_[number] == 0)
            view_.show_stake(number, 0);
    // Betting closes before the coupon is sent, so that no press can change the stakes in between.
    remove_betting_fn();
    on_cut_off();

    if (flow_.may_send_at_cut_off() && total_suffices())
        flow_.buy();
    else if (flow_.coupon_state() != TakeCouponFlow::CouponState::accepted && !flow_.win_waits())
        on_nothing_sent();
}

void TargetWheel::bet_clicked()
{
    if (flow_.stakes_open() && total_suffices()) {
        withdraw_stake_buttons();
        remove_betting_fn();
        flow_.buy();
    }
    play(edition_.bet_sound);
}

net::Form TargetWheel::coupon() const
{
    return {{"bet_values", stakes_.values()}};
}

void TargetWheel::on_bought()
{
    // A purchase can also come back without being accepted. The message and the chips then stay as
    // they are.
    if (flow_.coupon_state() != TakeCouponFlow::CouponState::accepted)
        return;
    say(edition_.accepted_text);
    arm_chips(false);
}

// The spin

void TargetWheel::spin_to(const CouponResult& result)
{
    sfs_global_.bonus = result.bonus;
    // Remembered now because show_loss clears the board and then offers the previous bet.
    stakes_.remember();
    say(edition_.spin_text);
    spin_.emplace(result.number);
    // The lambda holds its own copy of the result, since the argument may be gone by the time the
    // wheel stops.
    spin_frame_.attach([this, result] { rotate_wheel_fn(result); });
    view_.inner_circle->play();
    view_.lights->play();
    play(edition_.spin_sound);
    on_spin(true);
}

// Called once a frame. The speed falls from 15 to 3 degrees a frame in about 120 frames, which
// adds up to roughly 1086 degrees. Having started 12 degrees early, the wheel ends a few degrees
// short, and show_result turns it to the exact angle.
void TargetWheel::rotate_wheel_fn(const CouponResult& result)
{
    if (spin_->step())
        return view_.wheel->set_rotation(spin_->rotation());

    // Silences the spin first; after the stop sound it would cut that off as well.
    visit_.sounds.stop_all();
    play(edition_.stop_sound);
    view_.lights->goto_and_stop(1);
    show_result(result);
    // Settling tells a win, a lost coupon and a round without a coupon apart. The last two share
    // show_loss, which gets the difference as a flag.
    const TakeCouponFlow::Outcome outcome = flow_.settle();
    if (outcome == TakeCouponFlow::Outcome::won)
        show_win(result);
    else
        show_loss(outcome == TakeCouponFlow::Outcome::lost);
    arm_chips(true);
    on_spin(false);
    // Detaching comes last because result refers to the copy inside the attached lambda, which may
    // not outlive this call.
    spin_frame_.detach();
}

void TargetWheel::show_result(const CouponResult& result)
{
    view_.rest_on(result.number);
    show_multiplier(result.bonus);
    view_.show_history(history_, sfs_global_.history_bonus);
}

void TargetWheel::show_win(const CouponResult& result)
{
    play(edition_.win_sound);
    view_.total_won_txt->set_text(net::plain(sfs_global_.win_amount));
    offer_take();
    say(edition_.win_text);
    view_.positions[result.number]->play();
    if (showers_coins(result.bonus))
        view_.wincoin->goto_and_play(1);
}

void TargetWheel::show_loss(bool had_coupon)
{
    play(edition_.lose_sound);
    if (had_coupon) {
        // Only a lost coupon clears the board. Without one the chips were never played, and the
        // hook decides what becomes of them.
        stakes_.clear();
        show_stakes();
        say("Game Over Press Prev Bet Button Or Make bet.");
        // Offered only while bets can still be made, and only if there is something to repeat.
        offer_previous(stakes_.can_repeat() && flow_.in_betting_time());
    } else {
        on_round_without_coupon();
    }
    if (flow_.open_betting())
        add_betting_fn();
}

void TargetWheel::on_histories(const net::Reply& reply)
{
    // Without the list the strip keeps what it shows.
    if (reply["history_number"].list())
        history_ = listed_results(reply.json());
}

// The win

void TargetWheel::take_fn()
{
    if (!flow_.may_take())
        return;
    // Reads the credit and the win before take_prize is called, since taking the prize may change
    // both. on_prize_taken later lands the count on the credit that then holds.
    count_up_.start(sfs_global_.player_credit, sfs_global_.win_amount);
    play(session::sound_bank::take_snd);
    view_.wincoin->goto_and_stop(TargetView::coins_rest_frame);
    on_take_pressed();
    flow_.take_prize();
}

void TargetWheel::on_prize_taken(const CouponResult& last)
{
    view_.total_won_txt->set_text("0");
    // With a coupon already out for the current round, the chips on the board belong to it and
    // stay.
    if (!flow_.round_coupon()) {
        stakes_.clear();
        // show_board and not show_stakes, which would finish the count too early. It also stops
        // the winning number's pulse.
        show_board();
    }
    view_.total_bet_txt->set_text(net::plain(sfs_global_.total_bet));
    count_up_.land_on(sfs_global_.player_credit);
    // Asked once and kept, so that the previous-bet button and the board go by the same answer.
    const bool opens = flow_.open_betting();
    offer_previous(opens);
    if (opens)
        add_betting_fn();
    show_result(last);
    arm_chips(true);
}

} // namespace quelmarin::games::coupon_wheels::target
