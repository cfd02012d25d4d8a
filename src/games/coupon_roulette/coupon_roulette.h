#pragma once

#include "games/coupon_roulette/view/table_view.h"
#include "games/coupon_round/hold_repeat.h"
#include "games/coupon_round/take_count_up.h"
#include "games/coupon_round/take_coupon_flow.h"
#include "games/stakes.h"

namespace quelmarin::games::roulette {

/// Where the two tables differ in plain values.
struct TableRules {
    const char* game_code;
    const WheelPlan& (*wheel)();
    const char* entry_text;
    const char* entry_win_text;
    const char* take_text;
    std::optional<stage::Sound> chip_choice_sound;
    std::optional<stage::Sound> bet_ok_sound;
    std::optional<stage::Sound> exit_sound;
    bool loses_aloud_without_stake;
    /// A chip needs a credit above this, as well as one that covers it.
    double credit_floor;
};

/// The stakes of a load's coupon by position; nothing if the load cannot be used.
std::optional<std::vector<double>> read_resumed_stakes(const net::Json& load, const Board& board);

/// A roulette table that plays coupon rounds. Each of the two tables adds its own controls in the hooks.
class CouponRoulette : public session::Screen, private CouponGame {
protected:
    CouponRoulette(session::Visit& visit, const TableRules& rules, const TableView& view);

    /// The last line of a table's constructor, since it calls the hooks. `history` is the load's.
    void set_up(std::span<const double> resumed_stakes, std::vector<net::Json> history);

    // What a table can call

    void add_betting_fn();
    bool credit_allows(double amount) const;
    /// Unless the credit or the position's limit forbids it.
    bool place(std::size_t position, double amount);
    /// Makes the position the bet point, and repeats the chip there while the button is held.
    void start_hold(std::size_t position);
    void stop_hold() { hold_.stop(); }
    void take_back(std::size_t position);
    void take_back_all();
    /// Takes the chips off the board; the total and the credit stay.
    void reset_values_fn();
    /// False if the last coupon cannot be repeated now.
    bool previous_fn();
    void say(const QString& text) const { view_.info_txt->set_text(text); }

    // The hooks

    virtual void show_time(int seconds_left) = 0;
    virtual void show_history() = 0;
    virtual void mark_result(int number) = 0;
    virtual void offer_previous() = 0;
    virtual void withdraw_previous() = 0;

    /// While betting is open.
    virtual void add_coin_fn(std::size_t position) = 0;
    virtual void add_right_click_coin_fn(std::size_t position) = 0;
    virtual void on_hold_tick(bool placed) = 0;
    virtual void on_pointer_out(std::size_t) {}

    virtual void on_tick(int /*seconds_left*/) {}
    virtual void on_betting_opened() {}
    virtual void on_betting_closed() {}
    virtual void on_bet_ok() = 0;
    virtual void on_cut_off() = 0;
    virtual void on_spin_start() {}
    virtual void on_spin_frame() {}
    virtual void on_spin_end() = 0;
    virtual void on_take_pressed() {}

    session::Visit& visit_;
    session::global& sfs_global_;
    const Board& board_;
    Stakes stakes_;
    TakeCouponFlow flow_;
    /// The position pressed last.
    std::optional<std::size_t> bet_point_;
    /// By position: the pointer's leaving it ends the hold repeat.
    std::vector<bool> stops_on_leaving_;
    /// The recent results as the server listed them, for the strip: some entries may be no number.
    std::vector<net::Json> history_;

private:
    void timer_fn(int seconds_left) final;
    net::Form coupon() const final;
    void on_bought() final;
    void spin_to(const CouponResult& result) final;
    void on_prize_taken(const CouponResult& last) final;
    void on_histories(const net::Reply& reply) final;

    void attach_controls();
    void initial_conditions();
    void arm_chips(bool armed);
    void coin_select_fn(int value);
    void remove_betting_fn();
    void show_stakes();
    void bet_sendClicked();
    void bet_ok_fn();
    void rotate_wheel_fn(const CouponResult& result);
    void end_spin(const CouponResult& result);
    void show_win();
    void show_loss(bool had_coupon);
    void take_fn();
    void play(const std::optional<stage::Sound>& sound);

    const TableRules& rules_;
    TableView view_;
    HoldRepeat hold_;
    TakeCountUp count_up_;
    std::optional<CouponWheelSpin> spin_;
    stage::FrameHandler spin_frame_;
};

} // namespace quelmarin::games::roulette
