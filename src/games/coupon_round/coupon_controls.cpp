/*
 * Fills the top bar of a coupon screen and keeps the shared controls up to date. fill_top_bar sets
 * the pointers that show_totals writes through, so it comes first. The betting line and the chips
 * have to be set by the game's view before their methods run.
 */
#include "games/coupon_round/coupon_controls.h"

#include "net/numbers.h"

namespace quelmarin::games {

void CouponControls::show_totals(const session::global& record) const
{
    total_bet_txt->set_text(net::plain(record.total_bet));
    balance_txt->set_text(net::two_decimals(record.player_credit));
}

void CouponControls::show_betting(bool open) const
{
    betting_state->set_text(open ? "Place your bets" : "Betting is closed");
    betting_state->set_colour(open ? ui::palette::win : ui::palette::ivory);
}

void CouponControls::arm_chips(const std::function<void(int)>& on_choice) const
{
    chips->set_dimmed(!on_choice);
    if (on_choice)
        chips->arm(ui::ChipRack::Trigger::click, on_choice);
    else
        chips->disarm();
}

void CouponControls::fill_top_bar(ui::TopBar& bar, const QString& prefix, const QString& balance_name)
{
    // Only balance_name is used whole. The other names get the prefix, so "a_" gives "a_exit_btn".
    exit_btn = &bar.add_home(prefix + "exit_btn");
    balance_txt = &bar.add_readout(balance_name, "BALANCE", 178, ui::palette::gold);
    total_won_txt = &bar.add_readout(prefix + "total_won_txt", "WON", 140, ui::palette::win);
    total_bet_txt = &bar.add_readout(prefix + "total_bet_txt", "TOTAL BET", 140);
}

} // namespace quelmarin::games
