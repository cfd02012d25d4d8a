/*
 * Plays the coupon rounds: it collects stakes, sends them, spins the wheels to the result and
 * settles what the player sees. The flow calls the overridden methods, and the game in turn asks
 * the flow whether stakes, a purchase or a take are allowed. A spin runs from spin_to() through
 * tripple_rotate_wheel_fn() on each frame to end_spin(); a win then waits for tripple_take_fn()
 * and is closed by on_prize_taken(). Credit, win and total bet are kept in sfs_global_, which the
 * whole screen shares.
 */
#include "games/coupon_wheels/digits/triple_digit_game.h"

#include "games/coupon_wheels/modules.h"
#include "net/numbers.h"
#include "session/sound_bank.h"
#include "ui/table.h"

namespace quelmarin::games::coupon_wheels {

namespace digits {

namespace {

using session::global;
namespace sound_bank = session::sound_bank;

constexpr int first_chip = 1;
constexpr stage::Duration count_up_period = 50ms;
constexpr auto game_over_text = "Game Over Press Prev Bet Button Or Make bet.";

CouponTerms terms()
{
    return {.game_code = "G-22",
            .last_result = result_count - 1,
            .histories = {{"history_number", &global::history_tripples},
                          {"history_double", &global::history_doubles},
                          {"history_single", &global::history_singles}},
            .waits_on_unclear_prize = false,
            .trusts_any_resync = true};
}

/// The stakes of a load's coupon; nothing if the load cannot be used.
std::optional<std::vector<double>> read_resumed_stakes(const net::Json& load)
{
    // Without a last number from 0 to 999 the whole load is refused.
    if (!load["last_win_number"].integer(0, result_count - 1))
        return std::nullopt;
    std::vector<double> coupon;
    for (const Board& board : boards) {
        const auto stakes = load["coupon_details"][board.details_key].amounts(board.size, board.betLimit);
        if (!stakes)
            return std::nullopt;
        // Appending in the order of `boards` yields the layout that first_position describes: 10
        // singles, 100 doubles from 10 on and 1000 triples from 110 on.
        coupon.insert(coupon.end(), stakes->begin(), stakes->end());
    }
    // Stakes of no accepted coupon have not been paid for.
    return load["total_play"].amount() > 0.0 ? coupon : std::vector<double>{};
}

} // namespace

TripleDigitGame::TripleDigitGame(session::Visit& visit, std::span<const double> resumed_stakes)
    : visit_(visit), sfs_global_(visit.sfs_global), view_(visit),
      stakes_(position_count, purse_of(sfs_global_)), flow_(visit, terms(), *this),
      surface_(visit, view_, stakes_, flow_, [this] { show_totals(); }),
      count_up_(visit.clock, count_up_period, *view_.balance_txt, *view_.total_won_txt),
      spin_frame_(visit.clock)
{
    // Hidden until show_loss() or on_prize_taken() offers the last stakes again.
    view_.previous_btn->hide();
    view_.show_zoom_choice(zoomVarbl_);
    if (zoomVarbl_)
        view_.wheel_base->prepare_zoom();
    sfs_global_.coinValue = first_chip;
    view_.chips->select(first_chip);
    view_.show_history(sfs_global_);
    show_totals();
    view_.total_won_txt->set_text(net::plain(sfs_global_.win_amount));
    view_.show_time(sfs_global_.time_remaining);

    // The stakes must be in place before tripple_initial_conditions() starts the flow. An empty
    // span means that there is no coupon to resume.
    stakes_.resume(resumed_stakes);
    stakes_.remember();
    surface_.value_setting_tripple_fn();
    tripple_initial_conditions();
    attach_controls();
}

void TripleDigitGame::tripple_initial_conditions()
{
    view_.wheel_base->rest_on(sfs_global_.winNo);
    const TakeCouponFlow::Entry entry = flow_.initial_conditions();
    // With a win waiting the chips stay off, and on_prize_taken() arms them later.
    arm_chips(entry == TakeCouponFlow::Entry::betting);
    if (entry == TakeCouponFlow::Entry::betting) {
        say("Please Bet to Start Game . Minimum Bet = 5");
        surface_.add_betting_tripple_fn();
    } else if (entry == TakeCouponFlow::Entry::win_waiting) {
        offer_take();
        view_.wheel_base->show_plate(true);
        surface_.DisplyWin_no(sfs_global_.winNo);
    }
}

void TripleDigitGame::attach_controls()
{
    for (ui::Button* button : {view_.wheelZoom_ONbtn, view_.wheelZoom_OFFbtn}) {
        button->on_click = [this, button] {
            // Frame 2 marks the button that is live. Both share this handler, so without the check
            // the inactive one would flip the setting as well.
            if (button->frame() != 2)
                return;
            view_.show_zoom_choice(zoomVarbl_ = !zoomVarbl_);
            if (zoomVarbl_)
                view_.wheel_base->prepare_zoom();
        };
    }
    view_.previous_btn->on_click = [this] { tripple_previous_fn(); };
    view_.bet_ok_btn->on_click = [this] { tripple_bet_clicked(); };
    view_.take_btn->on_click = [this] { tripple_take_fn(); };
    view_.exit_btn->on_click = [this] { visit_.go_to_lobby(); };
}

void TripleDigitGame::arm_chips(bool armed)
{
    // An empty handler disarms the chips; the chosen coinValue stays as it is.
    if (!armed)
        return view_.arm_chips({});
    view_.arm_chips([this](int value) {
        sfs_global_.coinValue = value;
        visit_.sounds.play(sound_bank::button_snd);
        view_.chips->select(value);
    });
}

void TripleDigitGame::show_totals()
{
    // A count-up still running writes to the same balance and win fields, so it has to end before
    // the totals are shown.
    count_up_.finish();
    view_.show_totals(sfs_global_);
}

// The coupon

void TripleDigitGame::tripple_previous_fn()
{
    if (!flow_.stakes_open() || !stakes_.can_repeat())
        return;
    view_.previous_btn->hide();
    view_.bet_ok_btn->play();
    stakes_.repeat();
    // Comes after repeat(), which changes the stakes and with them the amounts shown.
    show_totals();
    view_.wheel_base->show_plate(false);
    surface_.value_setting_tripple_fn();
}

void TripleDigitGame::tripple_bet_clicked()
{
    if (!flow_.stakes_open() || sfs_global_.total_bet <= 0)
        return;
    // Betting closes before the purchase, so that the boards take no more stakes while the coupon
    // is under way.
    close_betting();
    flow_.buy();
}

void TripleDigitGame::close_betting()
{
    view_.bet_ok_btn->goto_and_stop(1);
    surface_.remove_betting_tripple_fn();
}

void TripleDigitGame::timer_fn(int seconds_left)
{
    if (!flow_.clock_stands_still()) {
        view_.show_time(seconds_left);
        visit_.sounds.play(sound_bank::timer_snd);
    }
    // The clock blinks from blink_from down to the last second before cut_off. The cut-off itself
    // hangs on the one tick that equals the mark, so it runs once per countdown.
    if (seconds_left > coupon_marks::cut_off && seconds_left <= coupon_marks::blink_from)
        view_.time_blink->play();
    if (seconds_left == coupon_marks::cut_off)
        cut_off();
}

void TripleDigitGame::cut_off()
{
    view_.previous_btn->hide();
    view_.time_blink->goto_and_stop(1);
    close_betting();
    arm_chips(false);
    // From here on only a coupon not yet sent matters. Stakes that the player placed without
    // pressing BET OK are bought now; with no stakes the boards are just set again.
    if (!flow_.may_send_at_cut_off())
        return;
    if (sfs_global_.total_bet <= 0)
        return surface_.value_setting_tripple_fn();
    flow_.buy();
    say("Bet Time Over");
    view_.wheel_base->show_plate(false);
}

net::Form TripleDigitGame::coupon() const
{
    net::Form form;
    // One field per board, holding that board's stretch of the stakes under its own key.
    for (const Board& board : boards)
        form.emplace_back(board.buy_key, board.part_of(stakes_.values()));
    return form;
}

void TripleDigitGame::on_bought()
{
    if (flow_.coupon_state() != TakeCouponFlow::CouponState::accepted)
        return;
    say("Your Bet has been Accepted");
    arm_chips(false);
}

// Compares the reported win with the one worked out from the stakes on the boards, so these must
// still be there. A round without a coupon has to report 0.
bool TripleDigitGame::agrees_with(const CouponResult& result, bool for_coupon) const
{
    return result.won == (for_coupon ? win_of(stakes_.values(), result.number) : 0);
}

void TripleDigitGame::on_round_end_without_result()
{
    if (sfs_global_.win_amount > 0)
        say("Please Take the Winning Points");
}

// The spin

void TripleDigitGame::spin_to(const CouponResult& result)
{
    if (sfs_global_.win_amount == 0)
        say(ui::amusement_note);
    visit_.sounds.play(sound_bank::wheel_snd);
    // Has to happen before the round ends, since clear_boards() empties the stakes that PREV BET
    // would repeat.
    stakes_.remember();
    // Starting from the present angles keeps the wheels from jumping on the first frame.
    spin_.emplace(result.number, view_.wheel_base->angles());
    spin_frame_.attach([this, number = result.number] { tripple_rotate_wheel_fn(number); });
    view_.wheel_base->start_turning();
    view_.window_zoom_out();
    if (zoomVarbl_)
        view_.wheel_base->zoom_in(visit_.tweens);
}

void TripleDigitGame::tripple_rotate_wheel_fn(int result)
{
    // When step() returns false its last angles are not drawn, as end_spin() sets the wheels on
    // the result directly.
    if (spin_->step())
        return view_.wheel_base->turn_to(spin_->angles());
    end_spin(result);
    spin_frame_.detach();
}

void TripleDigitGame::end_spin(int result)
{
    visit_.sounds.stop_all();
    view_.wheel_base->rest_on(result);
    view_.wheel_base->show_plate(true);
    view_.wheel_base->come_to_front();
    view_.show_history(sfs_global_);

    const TakeCouponFlow::Outcome outcome = flow_.settle();
    if (outcome == TakeCouponFlow::Outcome::won) {
        offer_take();
        view_.coins->bring_to_front();
        view_.coins->goto_and_play(2);
    } else {
        // An outcome other than won or lost means there was no coupon, and then the boards and the
        // message are left alone.
        show_loss(outcome == TakeCouponFlow::Outcome::lost);
    }

    // Marked after the outcome is handled, because a loss sets the boards again through
    // clear_boards().
    surface_.DisplyWin_no(result);
    // For 729 this is cell 29, which stands for the result only on page 7.
    BoardView& triples = view_.tripple_base();
    triples.cells[triples.rules.cell_of(result)]->goto_and_stop(Cell::drawn_frame);
    if (zoomVarbl_)
        view_.wheel_base->zoom_out(visit_.tweens);
    arm_chips(true);
}

void TripleDigitGame::offer_take()
{
    view_.total_won_txt->set_text(net::plain(sfs_global_.win_amount));
    view_.take_btn->play();
    say("Congratulation!!! you Win.");
}

void TripleDigitGame::show_loss(bool had_coupon)
{
    if (had_coupon) {
        clear_boards();
        say(game_over_text);
        if (stakes_.can_repeat() && flow_.in_betting_time())
            view_.previous_btn->show();
    }
    // The flow has the last word on whether a new round takes stakes, with or without a lost
    // coupon.
    if (flow_.open_betting())
        surface_.add_betting_tripple_fn();
}

void TripleDigitGame::clear_boards()
{
    stakes_.clear();
    // Set directly and not through show_totals(), which would end the count-up that
    // on_prize_taken() still has to land.
    view_.total_bet_txt->set_text("0");
    surface_.value_setting_tripple_fn();
}

// The win

void TripleDigitGame::tripple_take_fn()
{
    if (!flow_.may_take())
        return;
    say("You can either make a Bet or press BETOK Button");
    view_.wheel_base->show_plate(false);
    // Takes the credit and win as they stand before the flow is told to take the prize.
    // on_prize_taken() then lands the count on the credit held at that point.
    count_up_.start(sfs_global_.player_credit, sfs_global_.win_amount);
    view_.take_btn->goto_and_stop(1);
    flow_.take_prize();
    visit_.sounds.play(sound_bank::take_snd);
}

void TripleDigitGame::on_prize_taken(const CouponResult& last)
{
    view_.total_won_txt->set_text("0");
    // If the flow already holds a coupon for the round, its stakes stay on the boards.
    if (!flow_.round_coupon())
        clear_boards();
    count_up_.land_on(sfs_global_.player_credit);
    if (flow_.open_betting()) {
        view_.previous_btn->show();
        surface_.add_betting_tripple_fn();
        say(game_over_text);
    } else {
        say("Please Make a Bet . Your Minimum Bet is = 1");
    }
    view_.wheel_base->rest_on(last.number);
    view_.show_history(sfs_global_);
    arm_chips(true);
}

} // namespace digits

session::GameModule triple_digit_module()
{
    return {digits::digit_emblem(), [](const net::Json& load) {
                // An unusable load gives no screen at all, while an empty list of stakes still
                // opens the game with bare boards.
                const auto stakes = digits::read_resumed_stakes(load);
                return stakes ? session::screen_maker<digits::TripleDigitGame>(*stakes) : nullptr;
            }};
}

} // namespace quelmarin::games::coupon_wheels
