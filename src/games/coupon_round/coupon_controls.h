#pragma once

#include "session/global.h"
#include "ui/chips.h"
#include "ui/table.h"

namespace quelmarin::games {

/// What every coupon game shows of its round. A game's own view adds these where it wants them.
struct CouponControls {
    void show_totals(const session::global& record) const;
    void show_betting(bool open) const;
    /// Without a handler the chips take no clicks, and look it.
    void arm_chips(const std::function<void(int value)>& on_choice) const;

    stage::TextField* info_txt = nullptr;
    stage::TextField* total_bet_txt = nullptr;
    stage::TextField* total_won_txt = nullptr;
    stage::TextField* balance_txt = nullptr;
    stage::TextField* betting_state = nullptr;
    ui::ChipRack* chips = nullptr;
    ui::Button* exit_btn = nullptr;
    ui::Button* previous_btn = nullptr;
    ui::Button* bet_ok_btn = nullptr;
    ui::Button* take_btn = nullptr;

protected:
    /// Adds the way out and the three amounts.
    void fill_top_bar(ui::TopBar& bar, const QString& prefix, const QString& balance_name);
};

} // namespace quelmarin::games
