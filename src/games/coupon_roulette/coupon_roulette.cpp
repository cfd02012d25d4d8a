/*
 * Plays coupon rounds at a roulette table: chips become stakes, the stakes go out as one coupon,
 * the wheel spins to the result, and a win is collected. The flow decides what the round allows at
 * each point and calls back here for the tick, the coupon, the spin and the prize. Stakes and flow
 * work on the session's record, from which the totals on the screen are drawn. After set_up(),
 * betting opens through add_betting_fn() and closes through remove_betting_fn(), and the derived
 * table takes part through the hooks.
 */
#include "games/coupon_roulette/coupon_roulette.h"

#include "net/numbers.h"
#include "session/sound_bank.h"

namespace quelmarin::games::roulette {

namespace {

namespace sound_bank = session::sound_bank;

constexpr double position_limit = 5000;
constexpr int first_chip = 1;
constexpr stage::Duration hold_period = 150ms;
constexpr stage::Duration count_up_period = 50ms;

} // namespace

std::optional<std::vector<double>> read_resumed_stakes(const net::Json& load, const Board& board)
{
    // The result has to be a position on this wheel, since set_up() turns the wheel and puts the
    // ball there.
    if (!load["last_win_number"].integer(0, board.last_result()))
        return std::nullopt;
    // Without an accepted coupon, stakes on the board would be chips that nobody has paid for.
    std::vector<double> stakes;
    // A missing total counts as no coupon, because an empty optional is never greater than a
    // number.
    if (load["total_play"].amount() > 0.0)
        for (const net::Json& stake : load["coupon_details"].list().value_or(std::vector<net::Json>{}))
            stakes.push_back(stake.amount().value_or(0));
    // An empty list is a usable load without a coupon, which differs from the nullopt above.
    return stakes;
}

// The rules and the board are kept by reference and must outlive the screen; the view is copied.
CouponRoulette::CouponRoulette(session::Visit& visit, const TableRules& rules, const TableView& view)
    : visit_(visit), sfs_global_(visit.sfs_global), board_(rules.wheel().board),
      stakes_(board_.size(), purse_of(sfs_global_)),
      flow_(visit,
            {.game_code = rules.game_code, .last_result = board_.last_result(), .prize_needs_history = true},
            *this),
      stops_on_leaving_(board_.size()), rules_(rules), view_(view), hold_(visit.stage, hold_period),
      count_up_(visit.clock, count_up_period, *view.balance_txt, *view.total_won_txt),
      spin_frame_(visit.clock)
{
}

void CouponRoulette::set_up(std::span<const double> resumed_stakes, std::vector<net::Json> history)
{
    history_ = std::move(history);
    sfs_global_.coinValue = first_chip;
    view_.chips->select(first_chip);
    arm_chips(true);

    show_history();
    view_.show_last_result(sfs_global_.winNo);
    view_.container->turn_to(sfs_global_.winNo);
    view_.container->put_ball_on(sfs_global_.winNo);
    view_.total_won_txt->set_text(net::plain(sfs_global_.win_amount));
    show_time(sfs_global_.time_remaining);

    stakes_.resume(resumed_stakes);
    stakes_.remember();
    show_stakes();
    initial_conditions();
    attach_controls();
}

void CouponRoulette::initial_conditions()
{
    // Betting starts out closed. An entry that is neither of the two below leaves it so and says
    // nothing.
    view_.show_betting(false);
    const TakeCouponFlow::Entry entry = flow_.initial_conditions();
    if (entry == TakeCouponFlow::Entry::betting) {
        say(rules_.entry_text);
        add_betting_fn();
    } else if (entry == TakeCouponFlow::Entry::win_waiting) {
        say(rules_.entry_win_text);
        view_.take_btn->play();
    }
}

void CouponRoulette::attach_controls()
{
    view_.bet_ok_btn->on_click = [this] { bet_sendClicked(); };
    view_.take_btn->on_click = [this] { take_fn(); };
    view_.exit_btn->on_click = [this] {
        play(rules_.exit_sound);
        visit_.go_to_lobby();
    };
    for (std::size_t position = 0; position < board_.size(); ++position) {
        view_.board->spot(position).on_out = [this, position] {
            // The flag is read when the pointer leaves, so a table can change it in the middle of
            // a hold. The hook runs in either case.
            if (stops_on_leaving_[position])
                stop_hold();
            on_pointer_out(position);
        };
    }
}

void CouponRoulette::play(const std::optional<stage::Sound>& sound)
{
    if (sound)
        visit_.sounds.play(*sound);
}

// Betting

void CouponRoulette::arm_chips(bool armed)
{
    if (armed)
        view_.arm_chips([this](int value) { coin_select_fn(value); });
    else
        view_.arm_chips({});
}

void CouponRoulette::coin_select_fn(int value)
{
    sfs_global_.coinValue = value;
    play(rules_.chip_choice_sound);
    view_.chips->select(value);
}

// A repeated call replaces the handlers instead of adding to them, but it runs the hook again.
void CouponRoulette::add_betting_fn()
{
    for (std::size_t position = 0; position < board_.size(); ++position) {
        stage::Clip& spot = view_.board->spot(position);
        spot.on_press = [this, position] { add_coin_fn(position); };
        spot.on_right_press = [this, position] {
            // A chip repeat from an earlier press would otherwise go on while the right press is
            // handled.
            stop_hold();
            add_right_click_coin_fn(position);
        };
    }
    view_.show_betting(true);
    on_betting_opened();
}

void CouponRoulette::remove_betting_fn()
{
    for (stage::Clip* spot : view_.board->spots())
        spot->on_press = spot->on_right_press = nullptr;
    // place() does not ask whether betting is open, so a repeat still running would go on staking.
    stop_hold();
    view_.show_betting(false);
    on_betting_closed();
}

bool CouponRoulette::credit_allows(double amount) const
{
    // The floor itself is not enough: with a floor of 1, a credit of 1 refuses even a chip of 1.
    return stakes_.can_afford(amount) && sfs_global_.player_credit > rules_.credit_floor;
}

bool CouponRoulette::place(std::size_t position, double amount)
{
    // The credit is asked first, so try_place() is not reached without it. A refusal leaves the
    // screen, the sound and the offer of the last coupon as they were.
    if (!credit_allows(amount) ||
        stakes_.try_place(position, amount, position_limit) != Stakes::Refusal::none)
        return false;
    show_stakes();
    visit_.sounds.play(sound_bank::bet_snd);
    withdraw_previous();
    view_.bet_ok_btn->play();
    return true;
}

void CouponRoulette::start_hold(std::size_t position)
{
    bet_point_ = position;
    // Reads the chip value at each tick, so a chip chosen during the hold counts from the next
    // tick on.
    hold_.start([this, position] { on_hold_tick(place(position, sfs_global_.coinValue)); });
}

void CouponRoulette::take_back(std::size_t position)
{
    stakes_.take_back(position);
    show_stakes();
    if (sfs_global_.total_bet < 1)
        view_.bet_ok_btn->goto_and_stop(1);
}

void CouponRoulette::take_back_all()
{
    stakes_.take_back_all();
    show_stakes();
    view_.bet_ok_btn->goto_and_stop(1);
}

void CouponRoulette::reset_values_fn()
{
    stakes_.resume({});
    // Draws the board alone; show_stakes() would also end a running count-up and redraw the
    // totals.
    view_.board->show_stakes(stakes_.values());
}

bool CouponRoulette::previous_fn()
{
    if (!flow_.stakes_open() || !stakes_.can_repeat())
        return false;
    stakes_.repeat();
    show_stakes();
    view_.bet_ok_btn->play();
    withdraw_previous();
    return true;
}

void CouponRoulette::show_stakes()
{
    // The count-up writes to the balance text, so it is ended before the totals of the record are
    // shown.
    count_up_.finish();
    view_.board->show_stakes(stakes_.values());
    view_.show_totals(sfs_global_);
}

// The coupon

void CouponRoulette::timer_fn(int seconds_left)
{
    // While the clock stands still the time and the chips stay as they are, but the hook and the
    // cut-off below still run.
    if (!flow_.clock_stands_still()) {
        show_time(seconds_left);
        if (seconds_left < coupon_marks::cut_off)
            arm_chips(false);
    }
    on_tick(seconds_left);
    if (seconds_left != coupon_marks::cut_off)
        return;

    view_.giftBox->hide();
    view_.board->hide_markers();
    view_.bet_ok_btn->goto_and_stop(1);
    on_cut_off();
    // Betting closes before the coupon goes out, so no chip can join the stakes while coupon()
    // reports them.
    remove_betting_fn();
    if (flow_.may_send_at_cut_off() && sfs_global_.total_bet > 0)
        flow_.buy();
}

void CouponRoulette::bet_sendClicked()
{
    if (flow_.stakes_open() && sfs_global_.total_bet > 0)
        bet_ok_fn();
    // Sounds on every click, also when there was nothing to send.
    play(rules_.bet_ok_sound);
}

void CouponRoulette::bet_ok_fn()
{
    view_.bet_ok_btn->goto_and_stop(1);
    on_bet_ok();
    remove_betting_fn();
    flow_.buy();
}

net::Form CouponRoulette::coupon() const
{
    const std::vector<double> win_values = board_.win_values(stakes_.values());
    return {{"bet_values", stakes_.values()}, {"win_values", std::span(win_values)}};
}

void CouponRoulette::on_bought()
{
    // Without acceptance the chips stay armed.
    if (flow_.coupon_state() != TakeCouponFlow::CouponState::accepted)
        return say("Your Bet is Less Than Minimum Bet");
    say("Your Bet has been Accepted");
    arm_chips(false);
}

// The spin

void CouponRoulette::spin_to(const CouponResult& result)
{
    // show_loss() clears the stakes later, so they are kept here for previous_fn().
    stakes_.remember();
    say({});
    view_.container->show_ball();
    view_.board->hide_markers();
    visit_.sounds.play(sound_bank::roul_wheel_start_snd);
    view_.container->ornament().play();
    spin_.emplace(rules_.wheel(), result.number);
    // Attached after spin_ is filled, since the handler steps it. The result is captured by copy
    // because the handler outlives this call.
    spin_frame_.attach([this, result] { rotate_wheel_fn(result); });
    on_spin_start();
}

void CouponRoulette::rotate_wheel_fn(const CouponResult& result)
{
    on_spin_frame();
    if (const auto frame = spin_->step())
        view_.container->show_frame(*frame);
    else
        end_spin(result);
}

void CouponRoulette::end_spin(const CouponResult& result)
{
    view_.container->put_ball_on(result.number);
    view_.container->ornament().stop();
    view_.show_last_result(result.number);
    mark_result(result.number);
    // Stops the wheel's sound first; in the other order the end sound would be cut off too.
    visit_.sounds.stop_all();
    visit_.sounds.play(sound_bank::roul_wheel_end_snd);
    // A bonus of 1 multiplies nothing and stays unmentioned, while 2 is shown.
    if (result.bonus > 1)
        view_.giftBox->show_multiplier(result.bonus);
    show_history();

    const TakeCouponFlow::Outcome outcome = flow_.settle();
    if (outcome == TakeCouponFlow::Outcome::won)
        show_win();
    else
        show_loss(outcome == TakeCouponFlow::Outcome::lost);
    arm_chips(true);
    on_spin_end();
    // Stays last: `result` refers to the handler's own copy, which may go when it is detached.
    spin_frame_.detach();
}

void CouponRoulette::show_win()
{
    visit_.sounds.play(sound_bank::win_snd);
    view_.total_won_txt->set_text(net::plain(sfs_global_.win_amount));
    view_.take_btn->play();
    view_.coins->goto_and_play(2);
    say("Congratulation!!! you Win.");
}

void CouponRoulette::show_loss(bool had_coupon)
{
    if (sfs_global_.total_bet > 0 || rules_.loses_aloud_without_stake)
        visit_.sounds.play(sound_bank::lose_snd);
    // Without a coupon in the round, the chips on the board were not played and stay there.
    if (had_coupon) {
        stakes_.clear();
        show_stakes();
        say("Game Over Press Prev Bet Button Or Make bet.");
        if (stakes_.can_repeat() && flow_.in_betting_time())
            offer_previous();
    }
    if (flow_.open_betting())
        add_betting_fn();
}

void CouponRoulette::on_histories(const net::Reply& reply)
{
    // Without the list the strip keeps what it shows.
    if (reply["history_number"].list())
        history_ = listed_results(reply.json());
}

// The win

void CouponRoulette::take_fn()
{
    if (!flow_.may_take())
        return;
    // Runs before the count-up starts, since a hook that takes chips back changes the credit and,
    // through show_stakes(), ends any count-up.
    on_take_pressed();
    count_up_.start(sfs_global_.player_credit, sfs_global_.win_amount);
    visit_.sounds.play(sound_bank::take_snd);
    say(rules_.take_text);
    view_.take_btn->goto_and_stop(1);
    flow_.take_prize();
}

void CouponRoulette::on_prize_taken(const CouponResult& last)
{
    view_.total_won_txt->set_text("0");
    view_.total_bet_txt->set_text(net::plain(sfs_global_.total_bet));
    count_up_.land_on(sfs_global_.player_credit);
    view_.container->put_ball_on(last.number);
    view_.show_last_result(last.number);
    view_.board->hide_markers();
    // A coupon already bought for the running round keeps its chips on the board.
    if (!flow_.round_coupon())
        reset_values_fn();
    if (flow_.open_betting()) {
        offer_previous();
        add_betting_fn();
    }
    show_history();
    arm_chips(true);
}

} // namespace quelmarin::games::roulette
