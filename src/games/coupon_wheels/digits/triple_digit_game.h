/*
 * Joins the screen of the game to its coupon flow. To the outside the class is a Screen; its role
 * as the CouponGame that flow_ calls back is private.
 */
#pragma once

#include "games/coupon_round/take_count_up.h"
#include "games/coupon_wheels/digits/betting_surface.h"

namespace quelmarin::games::coupon_wheels::digits {

/// Three wheels draw a number from 000 to 999 in coupon rounds.
class TripleDigitGame final : public session::Screen, private CouponGame {
public:
    // The stakes lie in the order of `boards`, or the span is empty if there is no coupon to
    // resume.
    TripleDigitGame(session::Visit& visit, std::span<const double> resumed_stakes);

private:
    void timer_fn(int seconds_left) override;
    net::Form coupon() const override;
    void on_bought() override;
    bool agrees_with(const CouponResult& result, bool for_coupon) const override;
    void spin_to(const CouponResult& result) override;
    void on_round_end_without_result() override;
    void on_prize_taken(const CouponResult& last) override;

    void tripple_initial_conditions();
    void attach_controls();
    void arm_chips(bool armed);
    void show_totals();
    void say(const QString& text) const { view_.info_txt->set_text(text); }

    void tripple_previous_fn();
    void tripple_bet_clicked();
    void close_betting();
    void cut_off();

    void tripple_rotate_wheel_fn(int result);
    void end_spin(int result);
    void offer_take();
    void show_loss(bool had_coupon);
    void clear_boards();
    void tripple_take_fn();

    session::Visit& visit_;
    session::global& sfs_global_;
    // Members are built in this order, and surface_ and count_up_ take references to earlier ones,
    // so they must stay below them.
    DigitView view_;
    Stakes stakes_;
    TakeCouponFlow flow_;
    BettingSurface surface_;
    TakeCountUp count_up_;
    // Empty until the first spin_to(), which fills it before attaching the frame handler that uses
    // it.
    std::optional<Spin> spin_;
    stage::FrameHandler spin_frame_;
    bool zoomVarbl_ = true; ///< The wheels grow while they spin.
};

} // namespace quelmarin::games::coupon_wheels::digits
