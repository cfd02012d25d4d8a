/*
 * Runs the single-zero table: the base class calls the overrides here, which adjust the view or
 * the stakes. Covered numbers light up under the pointer while arm_glow has given the spots their
 * handlers, which it does when betting opens and after a spin, and takes back at the accepted bet
 * and the cut-off. Putting a glow out goes through on_pointer_out instead, so one that is lit when
 * the handlers go can still be cleared.
 */
#include "games/coupon_roulette/coupon_roulette.h"
#include "games/coupon_roulette/modules.h"
#include "games/coupon_roulette/view/single_zero_view.h"
#include "session/sound_bank.h"

namespace quelmarin::games::roulette {

namespace {

constexpr TableRules rules{
    .game_code = "G-20",
    .wheel = single_zero_wheel,
    .entry_text = "Your Minimum Bet is 1",
    .entry_win_text = "Please Take The Winning Points And Your Minimum Bet is 1",
    .take_text = "This is Bet Time",
    .exit_sound = session::sound_bank::exit_snd,
    .loses_aloud_without_stake = false,
    .credit_floor = 0,
};

/// Adds the glow of the covered numbers, and a right button that takes a stake back.
class SingleZeroRoulette final : public CouponRoulette {
public:
    SingleZeroRoulette(session::Visit& visit, std::span<const double> resumed_stakes,
                       std::vector<net::Json> history)
        : SingleZeroRoulette(visit, SingleZeroView(visit))
    {
        view_.previous_btn->on_click = [this] { previous_fn(); };
        if (sfs_global_.win_amount > 0)
            mark_result(sfs_global_.winNo);
        // Called from this body because a base constructor could not reach the overrides of this
        // class.
        set_up(resumed_stakes, std::move(history));
    }

private:
    // The base needs a finished view, so the public constructor builds one and hands it over. The
    // copy in view_ points to the same nodes.
    SingleZeroRoulette(session::Visit& visit, const SingleZeroView& view)
        : CouponRoulette(visit, rules, view), view_(view), hides_glow_(board_.size())
    {
    }

    void show_time(int seconds_left) override { view_.show_time(seconds_left); }
    void show_history() override { view_.show_history(history_); }
    void mark_result(int number) override { view_.board->show_marker(*view_.winTip, number); }

    void offer_previous() override
    {
        view_.previous_btn->play();
        view_.previous_btn->on_click = [this] { previous_fn(); };
    }

    void withdraw_previous() override
    {
        view_.previous_btn->goto_and_stop(1);
        view_.previous_btn->on_click = nullptr;
    }

    void add_coin_fn(std::size_t position) override
    {
        // Comes first, so that a press beyond the credit neither starts a hold nor places a coin.
        if (!credit_allows(sfs_global_.coinValue))
            return;
        start_hold(position);
        place(position, sfs_global_.coinValue);
    }

    void add_right_click_coin_fn(std::size_t position) override
    {
        if (stakes_[position] > 0)
            take_back(position);
    }

    void on_hold_tick(bool placed) override
    {
        // bet_point_ must hold a position here. A tick that placed nothing leaves the mark as it
        // was.
        if (placed)
            stops_on_leaving_[*bet_point_] = true;
    }

    void on_betting_opened() override { arm_glow(true); }
    void on_bet_ok() override { arm_glow(false); }

    void on_cut_off() override
    {
        view_.previous_btn->goto_and_stop(1);
        arm_glow(false);
        // arm_glow removes handlers but leaves the frames alone, so lit spots are put out here.
        for (stage::Clip* spot : view_.board->spots())
            spot->goto_and_stop(1);
    }

    void on_spin_frame() override
    {
        say(sfs_global_.total_bet > 0 ? "REAL GAME!!!" : " FOR AMUSEMENT ONLY!");
    }

    void on_spin_end() override
    {
        view_.container->ornament().goto_and_stop(1);
        arm_glow(true);
    }

    void arm_glow(bool armed)
    {
        for (std::size_t position = 0; position < board_.size(); ++position) {
            stage::PointerHandler& on_over = view_.board->spot(position).on_over;
            if (armed)
                on_over = [this, position] { display_glow_fn(position); };
            else
                on_over = nullptr;
        }
    }

    void display_glow_fn(std::size_t position)
    {
        view_.board->spot(position).goto_and_stop(2);
        for (const int number : board_.positions[position].numbers)
            view_.board->straight(number).goto_and_stop(2);

        hides_glow_[position] = true;
        // From the first glow on, leaving any position from column_1 to the end clears the
        // numbers, even if that position never glowed itself. The board must have a column_1.
        const auto outside = static_cast<std::ptrdiff_t>(*board_.index_of("column_1"));
        std::fill(hides_glow_.begin() + outside, hides_glow_.end(), true);
    }

    void on_pointer_out(std::size_t position) override
    {
        if (!hides_glow_[position])
            return;
        view_.board->spot(position).goto_and_stop(1);
        // Resets the whole wheel's numbers, so no record of the lit ones is needed.
        for (const int number : board_.wheel_order)
            view_.board->straight(number).goto_and_stop(1);
        say({});
    }

    SingleZeroView view_;
    /// By position: leaving it puts the glow out and empties the message line, for the rest of the visit.
    std::vector<bool> hides_glow_;
};

} // namespace

session::GameModule single_zero_module()
{
    return {single_zero_emblem(), [](const net::Json& load) {
                const auto stakes = read_resumed_stakes(load, EuropeanBoard());
                // Depends on whether stakes could be read, not on their amounts. Without them
                // there is no screen maker.
                return stakes ? session::screen_maker<SingleZeroRoulette>(*stakes, listed_results(load))
                              : nullptr;
            }};
}

} // namespace quelmarin::games::roulette
