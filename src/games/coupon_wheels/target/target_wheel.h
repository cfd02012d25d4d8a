#pragma once

#include "games/coupon_round/hold_repeat.h"
#include "games/coupon_round/take_count_up.h"
#include "games/coupon_round/take_coupon_flow.h"
#include "games/coupon_wheels/target/target_view.h"
#include "games/stakes.h"

namespace quelmarin::games::coupon_wheels::target {

/// Where the target wheel and its variant differ in plain values.
struct Edition {
    ViewDesign view;
    std::optional<int> session::global::*bet_point;

    const char* betting_text;
    const char* entry_win_text;
    const char* accepted_text;
    const char* spin_text;
    const char* win_text;

    std::optional<stage::Sound> click_sound;
    std::optional<stage::Sound> clear_sound;
    std::optional<stage::Sound> stop_sound;
    stage::Sound bet_sound;
    stage::Sound spin_sound;
    stage::Sound win_sound;
    stage::Sound lose_sound;
};

/// The stakes of a load's coupon by number; nothing if the load cannot be used.
std::optional<std::vector<double>> read_resumed_stakes(const net::Json& load);

/// A wheel of ten numbers that plays coupon rounds. The hooks give each edition's buttons their looks.
class TargetWheel : public session::Screen, private CouponGame {
protected:
    TargetWheel(session::Visit& visit, CouponTerms terms, const Edition& edition, const Skin& skin);

    /// The last line of an edition's constructor, since it calls the hooks. `history` is the load's.
    void set_up(std::span<const double> resumed_stakes, std::vector<net::Json> history);

    // What an edition can call

    /// Lights the buttons that act on stakes.
    void offer_stake_buttons();
    /// False if the last coupon cannot be repeated now.
    bool previous_fn();
    void clear_all_bets();
    void bet_clicked();
    void show_stakes();
    void say(const QString& text) const { view_.info_txt->set_text(text); }
    void play(const std::optional<stage::Sound>& sound);

    // The hooks

    virtual bool total_suffices() const = 0;
    virtual QString time_text(int seconds_left) const = 0;
    virtual void show_multiplier(double bonus) = 0;
    virtual bool showers_coins(double bonus) const = 0;

    /// Bet OK, cancel all and whatever else needs a stake to act on.
    virtual void show_stake_buttons(bool staked) = 0;
    virtual void offer_previous(bool offered) = 0;
    virtual void offer_take() = 0;

    virtual void on_betting(bool /*open*/) {}
    virtual void on_hold_placed() {}
    virtual void on_tick(int seconds_left) = 0;
    /// Betting is closed, and the coupon has not been sent by the clock yet.
    virtual void on_cut_off() = 0;
    /// The clock had nothing to send, and no win waits.
    virtual void on_nothing_sent() = 0;
    virtual void on_spin(bool /*turning*/) {}
    virtual void on_round_without_coupon() {}
    virtual void on_take_pressed() = 0;

    session::Visit& visit_;
    session::global& sfs_global_;
    TargetView view_;
    Stakes stakes_;
    TakeCouponFlow flow_;

private:
    void timer_fn(int seconds_left) final;
    net::Form coupon() const final;
    void on_bought() final;
    void spin_to(const CouponResult& result) final;
    void on_prize_taken(const CouponResult& last) final;
    void on_histories(const net::Reply& reply) final;

    void initial_conditions();
    void arm_chips(bool armed);
    void add_betting_fn();
    void remove_betting_fn();
    void add_coin_fn(int number);
    bool place(int number);
    void rightClick_betRemove(int number);
    void specific_bet_canceling();
    void reopen_betting();
    void take_back(int number);
    void withdraw_stake_buttons();
    void cancel_last_off();
    void show_board();
    void cut_off();

    void rotate_wheel_fn(const CouponResult& result);
    void show_result(const CouponResult& result);
    void show_win(const CouponResult& result);
    void show_loss(bool had_coupon);
    void take_fn();

    const Edition& edition_;
    std::optional<int>& bet_point_;
    HoldRepeat hold_;
    TakeCountUp count_up_;
    std::optional<Spin> spin_;
    stage::FrameHandler spin_frame_;
    /// The recent results as the server listed them, for the strip: some entries may be no number.
    std::vector<net::Json> history_;
};

} // namespace quelmarin::games::coupon_wheels::target
