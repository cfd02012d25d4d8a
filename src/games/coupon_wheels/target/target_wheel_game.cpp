/*
 * Runs two modules of the ten-number wheel from one class, told apart by game code and skin alone.
 * A module turns a load into a screen maker; the screen's constructor binds its clicks and calls
 * set_up, after which TargetWheel drives the round and reaches back through the hooks for looks,
 * texts and the minimum bet. The hooks share view_, flow_ and the session's total_bet, and they
 * move the two decorations along with betting and spin.
 */
#include "games/coupon_wheels/modules.h"
#include "games/coupon_wheels/target/target_wheel.h"
#include "session/sound_bank.h"

namespace quelmarin::games::coupon_wheels {

namespace {

using namespace target;
namespace sound_bank = session::sound_bank;

constexpr double minimum_bet = 10;
constexpr int winning_bonus = 2;
constexpr std::array hub_multipliers{2, 2, 2, 2, 2, 1, 1, 1, 1, 1};
// Counting the entries of hub_multipliers from 1, frame 3 is the middle of the five 2s and frame 8
// the middle of the five 1s.
constexpr int hub_doubled_frame = 3;
constexpr int hub_plain_frame = 8;
constexpr int stars_held_frame = 29;

constexpr Skin amber{"Raredezoz", {0x8a, 0x55, 0x14}, ui::palette::red, {0x1d, 0x22, 0x2b}};
constexpr Skin crimson{"Raredezoz Timer", {0x9c, 0x14, 0x22}, {0x0e, 0x6f, 0x78}, {0x1d, 0x22, 0x2b}};

// TargetWheel keeps a reference to this, so it must outlive the screens, as a constant at
// namespace scope does. The two sounds left out, click_sound and clear_sound, are empty optionals.
constexpr Edition edition{
    .view = {.prefix = "fortune_",
             .balance_name = "fortuneBalance_txt",
             .player_name = "player_name_txt",
             .cancel_all_name = "fortune_cancel_bet",
             .inner_circle_name = "inner_circle",
             .coins_name = "wincoin",
             .score_name = "last_result",
             .idle = ui::Look::dimmed,
             .hub_multipliers = hub_multipliers,
             .lists_multipliers = false},
    .bet_point = &session::global::fortune_bet_point,
    .betting_text = "Your Minimum Bet Is 10",
    .entry_win_text = "Please Take The Winning Points And Your Minimum Bet is 10",
    .accepted_text = "Your Bet has been Accepted",
    .spin_text = "",
    .win_text = "Congratulation!!! you Win.",
    .stop_sound = sound_bank::for_wheel_end_snd,
    .bet_sound = sound_bank::bet_snd,
    .spin_sound = sound_bank::drum5,
    .win_sound = sound_bank::for_win,
    .lose_sound = sound_bank::for_los,
};

/// Adds a minimum bet and two decorations. Its Bet OK and Prev take clicks for the whole visit.
class TargetWheelGame final : public TargetWheel {
public:
    // The object is already a TargetWheelGame when this body runs, so the hooks that set_up calls
    // reach the overrides below and find star_bg_ and diamond_ bound. The numbers start at 0,
    // hence number_count - 1 as the last result.
    TargetWheelGame(session::Visit& visit, const QString& yellow_funtrgate_gid, const Skin& skin,
                    std::span<const double> resumed_stakes, std::vector<net::Json> history)
        : TargetWheel(visit, {.game_code = yellow_funtrgate_gid, .last_result = number_count - 1}, edition,
                      skin),
          star_bg_(view_.behind_wheel->add<Stars>("star_bg")),
          diamond_(view_.over_wheel->add<ui::Glow>("diamond", {}, diamond_art()))
    {
        star_bg_.play();
        view_.bet_ok_btn->on_click = [this] {
            if (!total_suffices())
                say("Place a Minimum Bet of 10");
            bet_clicked();
        };
        view_.previous_btn->on_click = [this] {
            offer_stake_buttons();
            previous_fn();
        };
        set_up(resumed_stakes, std::move(history));
    }

private:
    bool total_suffices() const override { return sfs_global_.total_bet >= minimum_bet; }
    QString time_text(int seconds_left) const override { return QStringLiteral("0 : %1").arg(seconds_left); }
    bool showers_coins(double bonus) const override { return bonus == winning_bonus; }

    void show_multiplier(double bonus) override
    {
        // Any bonus other than exactly 2, 0 included, shows the plain hub.
        view_.inner_circle->goto_and_stop(bonus == winning_bonus ? hub_doubled_frame : hub_plain_frame);
    }

    void show_stake_buttons(bool staked) override
    {
        for (ui::Button* button : {view_.bet_ok_btn, view_.cancel_bet}) {
            if (staked)
                button->play();
            else
                button->goto_and_stop(1);
        }
    }

    void offer_previous(bool offered) override { view_.previous_btn->set_visible(offered); }
    void offer_take() override { view_.take_btn->play(); }
    void on_take_pressed() override { view_.take_btn->goto_and_stop(1); }
    void on_hold_placed() override { diamond_.goto_and_stop(1); }
    void on_round_without_coupon() override { clear_all_bets(); }

    void on_tick(int seconds_left) override
    {
        // Stops the diamond again on each tick below the mark, unless the flow says that the clock
        // stands still.
        if (seconds_left < coupon_marks::cut_off && !flow_.clock_stands_still())
            diamond_.goto_and_stop(1);
    }

    // Changes looks only: the click handlers bound in the constructor stay in place.
    void on_cut_off() override
    {
        show_stake_buttons(false);
        offer_previous(false);
        diamond_.goto_and_stop(1);
    }

    void on_nothing_sent() override
    {
        // A coupon that still awaits its answer has been sent, so a message about the minimum bet
        // would mislead.
        if (flow_.coupon_state() != TakeCouponFlow::CouponState::on_its_way)
            say("Bet Time Over.Minimum Bet is 10");
    }

    void on_spin(bool turning) override
    {
        if (turning) {
            star_bg_.goto_and_stop(stars_held_frame);
            diamond_.goto_and_stop(1);
        } else {
            star_bg_.play();
            diamond_.play();
        }
    }

    Stars& star_bg_;
    ui::Glow& diamond_;
};

session::GameModule module_of(const QString& game_code, const Skin& skin)
{
    // The lambda runs later, when there is a load to read, so it copies game_code and skin;
    // references to them could dangle by then. An unusable load gives nullptr in place of a maker.
    return {emblem_of(skin), [=](const net::Json& load) {
                const auto stakes = read_resumed_stakes(load);
                return stakes ? session::screen_maker<TargetWheelGame>(game_code, skin, *stakes,
                                                                       listed_results(load))
                              : nullptr;
            }};
}

} // namespace

session::GameModule target_wheel_module()
{
    return module_of("G-18", amber);
}

session::GameModule target_wheel_timer_module()
{
    return module_of("G-26", crimson);
}

} // namespace quelmarin::games::coupon_wheels
