/*
 * Plays the ten-number wheel with a hub table of 1, 2 and 4 and a button that doubles the stakes.
 * TargetWheel drives the round and calls the hooks, which dress the buttons and, in on_betting,
 * bind and unbind the handlers of double-up, Previous and Bet OK. Previous, Bet OK and take give
 * way to one another, so the order of the hook calls decides which are seen. Double-up and repeat
 * both end in confirm_restake.
 */
#include "games/coupon_wheels/modules.h"
#include "games/coupon_wheels/target/target_wheel.h"
#include "net/numbers.h"
#include "session/sound_bank.h"

namespace quelmarin::games::coupon_wheels {

namespace {

using namespace target;
using session::global;
namespace sound_bank = session::sound_bank;

constexpr int ticks_aloud_from = 20;
constexpr std::array hub_multipliers{1, 1, 1, 1, 2, 2, 2, 2, 4, 4, 4, 4};

constexpr Skin indigo{"Raredezoz", {0x3c, 0x44, 0x86}, {0xb8, 0x4a, 0x12}, {0x1c, 0x27, 0x52}};

constexpr Edition edition{
    .view = {.prefix = "ftp_",
             .balance_name = "ftp_Balance_txt",
             .player_name = "user_name_txt",
             .cancel_all_name = "ftp_clear_bet",
             .inner_circle_name = "ftp_inner_circle",
             .coins_name = "wincoin1",
             .score_name = "ftp_score",
             .idle = ui::Look::rest,
             .hub_multipliers = hub_multipliers,
             .lists_multipliers = true},
    .bet_point = &global::ftp_bet_point,
    .betting_text = "Minimum Bet Is 1",
    .entry_win_text = "Take The Winning Points To Make Next Bets",
    .accepted_text = "Bet Accepted",
    .spin_text = "For Amusement Only",
    .win_text = "Congratulation!!! You Win.",
    .click_sound = sound_bank::click_snd_ftp,
    .clear_sound = sound_bank::clr_snd_ftp,
    .bet_sound = sound_bank::bet_snd_ftp,
    .spin_sound = sound_bank::ftp_wheel_snd,
    .win_sound = sound_bank::ftp_win_snd,
    .lose_sound = sound_bank::ftp_lose_snd,
};

CouponTerms terms()
{
    return {
        .game_code = "G-21",
        .last_result = number_count - 1,
        .histories = {{"history_number", &global::history_winNo}, {"history_bonus", &global::history_bonus}}};
}

// lit plays the button's animation; full and dim hold its first frame, dim at half opacity; hidden
// takes it off the screen. The ui::Look used in the edition is a separate type.
enum class Look { lit, full, dim, hidden };

// Sets motion, opacity and visibility every time, so nothing of the previous look remains.
void dress(ui::Button& button, Look look)
{
    if (look == Look::lit)
        button.play();
    else
        button.goto_and_stop(1);
    button.set_opacity(look == Look::dim ? 0.5 : 1);
    button.set_visible(look != Look::hidden);
}

// dress makes the button visible for any look but hidden, so without this check dimming a hidden
// button would bring it back.
void dress_if_shown(ui::Button& button, Look look)
{
    if (button.visible())
        dress(button, look);
}

/// Adds the double-up, a second multiplier and a check of the reported win. Its buttons come and go.
class TargetWheelVariantGame final : public TargetWheel {
public:
    TargetWheelVariantGame(session::Visit& visit, std::span<const double> resumed_stakes,
                           std::vector<net::Json> history)
        : TargetWheel(visit, terms(), edition, indigo), doubleUp_(view_.add_double_up("ftp_doubleUp"))
    {
        // show_multiplier jumps to these labels, so they are set before set_up, which calls the
        // hooks. Counted from 1, entry 5 of hub_multipliers is the first 2 and entry 9 the first
        // 4.
        view_.inner_circle->set_label("2x", 5);
        view_.inner_circle->set_label("4x", 9);
        say(edition.spin_text);
        set_up(resumed_stakes, std::move(history));
    }

private:
    bool total_suffices() const override { return sfs_global_.total_bet > 0; }
    QString time_text(int seconds_left) const override { return net::padded(seconds_left, 2); }
    bool showers_coins(double bonus) const override { return variant_multiplier(bonus) > 1; }

    // The win must equal the stake on the drawn number times payout times the multiplier, to the
    // exact double. A stake of 5 at multiplier 2 needs 10 * payout; without a coupon only a win of
    // 0 agrees. The stakes must still be in stakes_ when this is asked.
    bool agrees_with(const CouponResult& result, bool for_coupon) const override
    {
        const double staked = for_coupon ? stakes_[result.number] : 0;
        return result.won == staked * payout * variant_multiplier(result.bonus);
    }

    void show_multiplier(double bonus) override
    {
        if (const int multiplier = variant_multiplier(bonus); multiplier > 1)
            view_.inner_circle->goto_and_stop(QStringLiteral("%1x").arg(multiplier));
        else
            view_.inner_circle->goto_and_stop(1);
    }

    void show_stake_buttons(bool staked) override
    {
        dress(*view_.bet_ok_btn, staked ? Look::lit : Look::dim);
        dress(*view_.cancel_bet, staked ? Look::full : Look::dim);
        dress(doubleUp_, staked ? Look::full : Look::dim);
    }

    // Previous and Bet OK take turns in one role. show_stake_buttons makes Bet OK visible again,
    // so calling it after offer_previous(true) shows both.
    void offer_previous(bool offered) override
    {
        dress(*view_.previous_btn, offered ? Look::full : Look::hidden);
        dress(*view_.bet_ok_btn, offered ? Look::hidden : Look::dim);
        dress(*view_.take_btn, Look::hidden);
    }

    void offer_take() override
    {
        dress(*view_.previous_btn, Look::hidden);
        dress(*view_.bet_ok_btn, Look::hidden);
        dress(*view_.take_btn, Look::lit);
    }

    void on_take_pressed() override { dress(*view_.take_btn, Look::dim); }
    void on_nothing_sent() override { say("No More Bet"); }

    void on_betting(bool open) override
    {
        if (!open) {
            doubleUp_.on_press = view_.previous_btn->on_click = view_.bet_ok_btn->on_click = nullptr;
            return;
        }
        doubleUp_.on_press = [this] { bet_doubleUp_fn(); };
        view_.bet_ok_btn->on_click = [this] { bet_clicked(); };
        view_.previous_btn->on_click = [this] {
            // If the last coupon cannot be repeated, no button lights and no click sounds.
            if (previous_fn())
                confirm_restake();
        };
    }

    void on_tick(int seconds_left) override
    {
        if (seconds_left <= ticks_aloud_from)
            play(sound_bank::tic_snd_ftp);
    }

    void on_cut_off() override
    {
        dress_if_shown(*view_.bet_ok_btn, Look::dim);
        dress_if_shown(*view_.previous_btn, Look::dim);
        dress_if_shown(*view_.take_btn, Look::lit);
        // No hook here hides cancel_bet or doubleUp_, so these two need no visibility check.
        dress(*view_.cancel_bet, Look::dim);
        dress(doubleUp_, Look::dim);
    }

    void bet_doubleUp_fn()
    {
        // The purse must cover the whole total once more: stakes of 3 and 7 need 10 in credit and
        // become 6 and 14, as far as position_limit allows.
        if (!flow_.stakes_open() || !total_suffices() || !stakes_.can_afford(sfs_global_.total_bet))
            return;
        for (int number = 0; number < number_count; ++number)
            stakes_.try_place(number, stakes_[number], position_limit);
        show_stakes();
        confirm_restake();
    }

    void confirm_restake()
    {
        offer_stake_buttons();
        play(edition.click_sound);
    }

    ui::Button& doubleUp_;
};

} // namespace

session::GameModule target_wheel_variant_module()
{
    // Needs no captures, because the game code and the skin are fixed inside the class.
    return {emblem_of(indigo), [](const net::Json& load) {
                const auto stakes = read_resumed_stakes(load);
                return stakes ? session::screen_maker<TargetWheelVariantGame>(*stakes, listed_results(load))
                              : nullptr;
            }};
}

} // namespace quelmarin::games::coupon_wheels
