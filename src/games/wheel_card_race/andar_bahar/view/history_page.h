#pragma once

#include "games/wheel_card_race/summary_page.h"
#include "ui/windows.h"

namespace quelmarin::games::wheel_card_race::andar_bahar {

/// The rounds played and the rules, on two tabs. It works its own buttons.
class HistoryPage : public ui::Window {
public:
    explicit HistoryPage(const session::GameSummary& summary);

    /// Opens the page on a fresh list of the rounds.
    void show_history();

private:
    void turn_to(const stage::Node& panel);

    const session::GameSummary& summary_;
    ui::Button& history_tab_;
    ui::Button& rules_tab_;
    SummaryPage& history_pannel_;
    stage::Node& rules_pannel_;
};

} // namespace quelmarin::games::wheel_card_race::andar_bahar
