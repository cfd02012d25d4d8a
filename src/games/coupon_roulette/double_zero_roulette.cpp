/*
 * Adds to the coupon table a board that enlarges for betting, a wheel that enlarges for the spin,
 * two cancel buttons and a box for a typed amount. The base class runs the round and calls the
 * overrides here, which mostly move the view. The bet point is what connects the controls: a
 * placed chip or a right press sets it, and the typed amount and the single cancel act on it.
 * Closing betting puts the board back to its small state, whatever caused the closing.
 */
#include "games/coupon_roulette/coupon_roulette.h"
#include "games/coupon_roulette/modules.h"
#include "games/coupon_roulette/view/double_zero_view.h"
#include "session/sound_bank.h"

namespace quelmarin::games::roulette {

namespace {

namespace sound_bank = session::sound_bank;

// No exit sound is given, so leaving the table is silent.
constexpr TableRules rules{
    .game_code = "G-19",
    .wheel = double_zero_wheel,
    .entry_text = "Please Bet to Start Game . Minimum Bet = 1",
    .entry_win_text = "Congratulation!!! you Win.",
    .take_text = " You Can Either Make Bet Or Press BETOK Button",
    .chip_choice_sound = sound_bank::button_snd,
    .bet_ok_sound = sound_bank::bet_snd,
    .loses_aloud_without_stake = true,
    .credit_floor = 1,
};

/// Adds the zooms of board and wheel, the two cancel buttons and the typed bet.
class DoubleZeroRoulette final : public CouponRoulette {
public:
    DoubleZeroRoulette(session::Visit& visit, std::span<const double> resumed_stakes,
                       std::vector<net::Json> history)
        : DoubleZeroRoulette(visit, DoubleZeroView(visit))
    {
        view_.cancel_spc->on_click = [this] { specific_bet_canceling(); };
        view_.cancel_bet->on_click = [this] { total_bet_canceling(); };
        view_.cancel_bet->on_press = [this] {
            view_.cancel_bet->goto_and_stop(DoubleZeroView::cancel_pressed_frame);
        };
        view_.cancel_bet->on_release = [this] { rest_cancel_all(); };
        view_.previous_btn->on_click = [this] { previous_bet_fn(); };

        view_.inputText->on_enter = [this] { place_typed_bet(); };
        // A press inside the box must not reach the root, whose handler below would hide the box.
        view_.add_text_bet->on_press = [](stage::PointerEvent& event) { event.bubbles = false; };
        visit.root.on_press = [this] { view_.add_text_bet->hide(); };

        // Comes before set_up(), which may open betting and light the buttons; the other way round
        // they would end up dimmed.
        dim_cancels(true);
        set_up(resumed_stakes, std::move(history));
    }

private:
    // Takes a finished view because the base class needs it before view_ exists.
    DoubleZeroRoulette(session::Visit& visit, const DoubleZeroView& view)
        : CouponRoulette(visit, rules, view), view_(view)
    {
    }

    void show_time(int seconds_left) override { view_.show_time(seconds_left); }
    void show_history() override { view_.show_history(history_); }
    void mark_result(int number) override { view_.show_marker(number); }
    void offer_previous() override { view_.previous_btn->show(); }
    void withdraw_previous() override { view_.previous_btn->hide(); }

    // Placing

    void add_coin_fn(std::size_t position) override
    {
        // The first press on the small board only enlarges it and stakes nothing.
        if (!zoomed_)
            return big_view_fn();
        if (view_.add_text_bet->visible() || !begin_placing(sfs_global_.coinValue))
            return;
        // Until the first repeat, the pointer may leave the spot without ending the hold. From the
        // first tick on, on_hold_tick() makes leaving any spot end it.
        stops_on_leaving_[position] = false;
        place(position, sfs_global_.coinValue);
        start_hold(position);
    }

    /// False, with the reason in the message line, if the credit does not allow the amount.
    bool begin_placing(double amount)
    {
        if (!credit_allows(amount)) {
            say("Score Insufficient");
            return false;
        }
        say("You Can Either Make Bet Or Press BETOK Button");
        view_.board->hide_markers();
        return true;
    }

    void big_view_fn()
    {
        zoomed_ = true;
        view_.enlarge_board();
        view_.board->hide_markers();
    }

    void on_hold_tick(bool) override { stops_on_leaving_.assign(board_.size(), true); }

    void add_right_click_coin_fn(std::size_t position) override
    {
        withdraw_previous();
        // An amount can be typed only for an empty spot; on a staked one the right press just
        // withdraws the offer of the last coupon.
        if (stakes_[position] > 0)
            return;
        bet_point_ = position;
        view_.show_typed_bet_box(position);
    }

    void place_typed_bet()
    {
        view_.add_text_bet->hide();
        // Text that is not a whole number, such as "2.5", becomes 0 and is dropped without a
        // message.
        const int amount = view_.inputText->text().toInt();
        // The bet point is set by the right press that opens the box.
        if (amount > 0 && begin_placing(amount))
            place(*bet_point_, amount);
    }

    void previous_bet_fn()
    {
        withdraw_previous();
        rest_cancel_all();
        if (previous_fn())
            view_.board->hide_markers();
    }

    // Cancelling

    void specific_bet_canceling()
    {
        if (!flow_.stakes_open() || sfs_global_.total_bet <= 0 || !bet_point_)
            return;
        take_back(*bet_point_);
        // With the last stake gone there is nothing left to cancel, so the button for the whole
        // board returns to rest as well.
        if (sfs_global_.total_bet < 1)
            rest_cancel_all();
        reopen_betting();
    }

    void total_bet_canceling()
    {
        if (!flow_.stakes_open())
            return;
        rest_cancel_all();
        take_back_all();
        reopen_betting();
    }

    /// Not over a waiting win or an outstanding result: what was staked then would be a second coupon.
    void reopen_betting()
    {
        if (flow_.open_betting())
            add_betting_fn();
    }

    void rest_cancel_all() { view_.cancel_bet->goto_and_stop(1); }

    void dim_cancels(bool dimmed)
    {
        view_.cancel_bet->set_dimmed(dimmed);
        view_.cancel_spc->set_dimmed(dimmed);
    }

    // The round

    void on_tick(int seconds_left) override
    {
        // The tick is heard only while the clock runs, but the blinking below does not depend on
        // that.
        if (!flow_.clock_stands_still())
            visit_.sounds.play(sound_bank::timer_snd);
        // The cut-off second is left out, because on_cut_off() stops the blinking on that same
        // tick, after this hook.
        if (seconds_left <= coupon_marks::blink_from && seconds_left > coupon_marks::cut_off)
            view_.time_blink->play();
    }

    void on_betting_opened() override { dim_cancels(false); }

    void on_betting_closed() override
    {
        // The next round again needs a first press to enlarge the board.
        zoomed_ = false;
        view_.shrink_board();
        view_.add_text_bet->hide();
        dim_cancels(true);
    }

    void on_bet_ok() override { rest_cancel_all(); }

    void on_cut_off() override
    {
        rest_cancel_all();
        withdraw_previous();
        view_.time_blink->goto_and_stop(1);
    }

    void on_round_end_without_result() override
    {
        // This message is only for a win that still waits to be taken; otherwise the line keeps
        // its text.
        if (sfs_global_.win_amount > 0)
            say("Please Take The Winning Points");
    }

    void on_spin_start() override
    {
        if (sfs_global_.win_amount == 0)
            say("For Amusement Only . No Cash Value");
        view_.enlarge_wheel();
    }

    void on_spin_end() override
    {
        // The message is handed over as a callback, so it is shrink_wheel() that decides when the
        // line changes.
        view_.shrink_wheel([this] { say(rules.entry_text); });
    }

    void on_take_pressed() override
    {
        // A coupon of the running round stays on the board; chips that never went out are the player's.
        if (flow_.round_coupon())
            return;
        // Chips without a coupon are paid back first, since reset_values_fn() clears the board but
        // leaves the credit alone.
        if (flow_.coupon_state() == TakeCouponFlow::CouponState::none)
            take_back_all();
        reset_values_fn();
    }

    DoubleZeroView view_;
    bool zoomed_ = false;
};

} // namespace

session::GameModule double_zero_module()
{
    return {double_zero_emblem(), [](const net::Json& load) {
                const auto stakes = read_resumed_stakes(load, AmericanBoard());
                // A load that read_resumed_stakes() refuses gives a null maker, while an empty
                // list of stakes still opens the table.
                return stakes ? session::screen_maker<DoubleZeroRoulette>(*stakes, listed_results(load))
                              : nullptr;
            }};
}

} // namespace quelmarin::games::roulette
