#pragma once

#include "games/wheel_card_race/summary_page.h"
#include "ui/windows.h"

namespace quelmarin::games::wheel_card_race {

/// The spin timer's rules and the rounds played, on two tabs. It works its own buttons.
class SpinInfoWindow : public ui::Window {
public:
    explicit SpinInfoWindow(const session::GameSummary& summary);

    void show_info_rules_fn();
    void remove_rows() { historywindow_.remove_rows(); }

private:
    void show_info_history_fn();
    void turn_to(const stage::Node& page);

    const session::GameSummary& summary_;
    ui::Button& rules_;
    ui::Button& history_;
    stage::Node& rules_window_;
    SummaryPage& historywindow_;
};

} // namespace quelmarin::games::wheel_card_race
