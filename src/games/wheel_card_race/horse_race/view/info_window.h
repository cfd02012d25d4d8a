#pragma once

#include "games/wheel_card_race/summary_page.h"
#include "ui/rules_page.h"
#include "ui/windows.h"

namespace quelmarin::games::wheel_card_race::horse_race {

/// The rounds played and the rules, on two tabs. It works its own buttons.
class InfoWindow : public ui::Window {
public:
    explicit InfoWindow(const session::GameSummary& summary);

    /// Opens it on the rounds played.
    void showinfo_fn();
    void remove_rows() { historywindow_.remove_rows(); }

private:
    void turn_to(const stage::Node& page);

    const session::GameSummary& summary_;
    ui::Button& Btn_History_;
    ui::Button& Btn_Rules_;
    SummaryPage& historywindow_;
    ui::RulesPage& rules_window_;
};

} // namespace quelmarin::games::wheel_card_race::horse_race
