/*
 * Turns presses on the horse boxes, the chip rack and the buttons into changes of the stakes, then
 * redraws the boxes, the credit and the total. The total, the credit and the chosen chip live in
 * the shared session state, which the handlers read again after each change. Controls work only
 * between opening and closing, while the stakes themselves outlast the closing.
 */
#include "games/wheel_card_race/horse_race/betting_table.h"

#include "net/numbers.h"
#include "session/sound_bank.h"

namespace quelmarin::games::wheel_card_race::horse_race {
namespace {

using namespace session::sound_bank;

constexpr stage::Sound snd_hrse_bet{"HorseBtnSFX"};
constexpr stage::Sound snd_hrse_click{"HorseRaceClickBtnSFX"};

constexpr auto invitation = "Place Your Bets";
constexpr auto short_of_credit = "Not enough balance";

} // namespace

// The purse is made from sfs_global_, so that member has to stay declared ahead of stakes_.
BettingTable::BettingTable(session::Visit& visit, TableView& view)
    : sfs_global_(visit.sfs_global), sounds_(visit.sounds), view_(view),
      stakes_(horse_count, purse_of(sfs_global_))
{
    sfs_global_.total_bet = sfs_global_.previous_total = 0;
    sfs_global_.coinValue = least_chip;
    view_.rack.select(least_chip);
    view_.state_txt.set_text("Wait for the next race");
    show_stakes();
    set_wired(false);
}

void BettingTable::open()
{
    stakes_.clear();
    show_stakes();
    set_wired(true);
    // Has to follow the wiring, which hides this button whichever way it goes.
    offer_previous();
    view_.state_txt.set_text("Betting is open");
    view_.status_bar_mc.announce(invitation);
    sounds_.play(place_your_bets);
}

void BettingTable::close()
{
    view_.infowindow.hide();
    set_wired(false);
    view_.state_txt.set_text("Betting is closed");
    view_.status_bar_mc.announce("No More Bets");
    sounds_.play(s2w_noMre_bets_snd);
}

// One list serves both directions: the helper passes the action on when wiring and gives a null
// handler when unwiring, so a control added here is released as well.
void BettingTable::set_wired(bool wired)
{
    const auto handler = [wired](stage::PointerHandler action) { return wired ? action : nullptr; };
    for (int horse = 0; horse < horse_count; ++horse) {
        view_.boxes[horse]->on_press = handler([this, horse] { addBets_fn(horse); });
        view_.boxes[horse]->on_right_press = handler([this, horse] { removeBetMouseEvent_fn(horse); });
    }
    view_.double_btn.on_press = handler([this] { double_fn(); });
    view_.clear_btn.on_press = handler([this] { clearAll_mouseEvent_fn(); });
    view_.previous_btn.on_click = handler([this] { prevBet_mouseEvent_fn(); });
    view_.info_btn.on_press = handler([this] { view_.infowindow.showinfo_fn(); });
    if (wired)
        view_.rack.arm(ui::ChipRack::Trigger::click, [this](int value) { coin_select_fn(value); });
    else
        view_.rack.disarm();

    // Hidden even when wiring; offer_previous alone decides whether it shows.
    view_.previous_btn.hide();
    view_.rack.set_dimmed(!wired);
    for (ui::Button* button : {&view_.double_btn, &view_.clear_btn, &view_.info_btn})
        button->set_dimmed(!wired);
}

void BettingTable::addBets_fn(int horse)
{
    switch (stakes_.try_place(horse, sfs_global_.coinValue, maxvalue)) {
    case Stakes::Refusal::none:
        show_stakes();
        // The first stake on an empty table takes the repeat button away.
        offer_previous();
        sounds_.play(snd_hrse_bet);
        break;
    case Stakes::Refusal::credit:
        view_.status_bar_mc.announce(short_of_credit);
        break;
    case Stakes::Refusal::limit:
        view_.status_bar_mc.announce("Maximum bet amount reached");
        break;
    }
}

void BettingTable::removeBetMouseEvent_fn(int horse)
{
    // Nothing taken back means nothing to redraw and no click.
    if (stakes_.take_back(horse) > 0) {
        show_stakes();
        sounds_.play(snd_hrse_click);
    }
    offer_previous();
    invite_if_empty();
}

void BettingTable::double_fn()
{
    // The credit has to cover the whole total, also the stakes that are too high to double.
    if (!stakes_.can_afford(sfs_global_.total_bet)) {
        view_.status_bar_mc.announce(short_of_credit);
    } else if (sfs_global_.total_bet > 0) {
        // Each horse is staked once more with what it already has, and refusals are passed over.
        // With 6000 on one horse and 50 on another, 6050 of credit is needed, yet only the 50
        // doubles, since 12000 would exceed the limit of 10000.
        for (int horse = 0; horse < horse_count; ++horse)
            stakes_.try_place(horse, stakes_[horse], maxvalue);
        show_stakes();
        sounds_.play(snd_hrse_click);
    }
}

void BettingTable::clearAll_mouseEvent_fn()
{
    if (sfs_global_.total_bet > 0) {
        stakes_.take_back_all();
        show_stakes();
        sounds_.play(snd_hrse_click);
    }
    offer_previous();
    invite_if_empty();
}

void BettingTable::prevBet_mouseEvent_fn()
{
    // Old stakes are repeated only onto an empty table, so they never add to new ones.
    if (!stakes_.can_repeat() || sfs_global_.total_bet > 0)
        return;
    stakes_.repeat();
    show_stakes();
    sounds_.play(snd_hrse_click);
    offer_previous();
}

void BettingTable::coin_select_fn(int value)
{
    sfs_global_.coinValue = value;
    view_.rack.select(value);
    sounds_.play(coin_clickSnd);
}

void BettingTable::show_stakes()
{
    for (int horse = 0; horse < horse_count; ++horse)
        view_.boxes[horse]->set_stake(stakes_[horse]);
    view_.show_credit(sfs_global_.player_credit);
    view_.totalPlay_txt.set_text(net::two_decimals(sfs_global_.total_bet));
}

void BettingTable::offer_previous()
{
    view_.previous_btn.set_visible(stakes_.can_repeat() && sfs_global_.total_bet <= 0);
}

void BettingTable::invite_if_empty()
{
    // Without credit for even the least chip, 5, the invitation is left out.
    if (sfs_global_.total_bet <= 0 && stakes_.can_afford(least_chip))
        view_.status_bar_mc.announce(invitation);
}

} // namespace quelmarin::games::wheel_card_race::horse_race
