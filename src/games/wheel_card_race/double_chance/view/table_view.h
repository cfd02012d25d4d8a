/*
 * Gathers the parts of the screen in one object, so that the code that runs a round can reach the
 * controls and displays by name. Most members are references to nodes in the tree under `root`, so
 * a TableView must not be used once that tree is gone. The order of declaration carries meaning:
 * the constructor builds the nodes in it, and later members draw on earlier ones.
 */
#pragma once

#include "games/wheel_card_race/double_chance/view/board_view.h"
#include "games/wheel_card_race/double_chance/view/menu.h"
#include "games/wheel_card_race/double_chance/view/round_view.h"
#include "games/wheel_card_race/double_chance/view/wheel_panel.h"
#include "games/wheel_card_race/message_strip.h"
#include "ui/chips.h"
#include "ui/table.h"

namespace quelmarin::games::double_chance {

/// The whole screen. Its members are in the order of their nodes, back to front.
class TableView {
    stage::Node& cloth_;
    ui::TopBar& top_;
    ui::BottomBar& bottom_;
    stage::Node& still_wheel_;
    const TwinTexts texts_;
    // Empty until the first result, which sets that state apart from 00.
    std::optional<int> last_result_;

public:
    TableView(stage::Node& root, const session::global& record);

    void show_last_result(Digits digits);
    /// Looks only: with betting closed no control seems to invite a press, whatever its frame.
    void set_dimmed(bool dimmed);

    std::array<ui::Button*, 6> commands()
    {
        return {&even_btn, &odd_btn, &clear_btn, &double_btn, &repeat_btn, &info_btn};
    }
    // Overlays and buttons share one list as plain nodes.
    std::array<stage::Node*, 4> ways_out()
    {
        return {&game_unavailable, &network_error, &home_btn, &close_btn};
    }

    InfoLine info_line;
    ui::Button& info_btn;
    ui::Button& repeat_btn;
    ui::Button& double_btn;
    ui::Button& clear_btn;
    ui::Button& odd_btn;
    ui::Button& even_btn;
    ui::ChipRack& chips;
    RoundTime& time;
    HistoryStrip& history;
    BoardView& board;
    Tooltip& tooltip;
    Tooltip& tooltip_row_col;
    WheelPanel& panel;
    wheel_card_race::MessageStrip& status_bar;
    MenuPanel& menu;
    InfoScreen& info_screen;
    ui::Overlay& game_unavailable;
    ui::Overlay& network_error;
    ui::Button& home_btn;
    ui::Button& close_btn;
    Totals totals;
};

} // namespace quelmarin::games::double_chance
