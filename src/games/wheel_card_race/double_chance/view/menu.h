#pragma once

#include "games/wheel_card_race/double_chance/view/bet_slip.h"
#include "games/wheel_card_race/summary_page.h"
#include "ui/windows.h"

namespace quelmarin::games::double_chance {

/// Opens above the menu button. Hidden at first, and it closes itself.
class MenuPanel : public stage::Clip {
public:
    MenuPanel();

    ui::Button& btn_playslip;
    ui::Button& btn_gamehistory;
    ui::Button& btn_rules;
    ui::Button& btn_mute; ///< On frame 2 while the game is muted.
};

/// The bet slip, the game history and the rules. A page shows what there was when it was chosen.
class InfoScreen : public ui::Window {
public:
    InfoScreen();

    void show_playslip(std::span<const double> stakes);
    void show_gamehistory(const session::GameSummary& summary);
    void show_help();

    ui::Button& payslip_btn;
    ui::Button& history_btn;
    ui::Button& help_btn;

private:
    void turn_to(const stage::Node& page);

    BetSlip& betslip_mc_;
    wheel_card_race::SummaryPage& history_mc_;
    stage::Node& help_mc_;
};

} // namespace quelmarin::games::double_chance
