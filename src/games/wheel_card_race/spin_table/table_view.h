#pragma once

#include "games/wheel_card_race/spin_table/history_strip.h"
#include "games/wheel_card_race/spin_table/number_position.h"
#include "ui/chips.h"
#include "ui/table.h"

namespace quelmarin::games::wheel_card_race {

/// What the tables of the two spin wheels differ in.
struct TableDesign {
    QString title;
    QColor colour;
    QString prefix; ///< Of most instance names.
    QString total_bet_name;
    QString second_close_name;
    QString info_name; ///< Empty if the game has no info window.
    QString history_name;
    /// The server promises that the last entry of the history is the newest.
    bool marks_newest = false;
    std::vector<int> chips;
    double chip_scale = 1;
    /// What the chips, ODD, EVEN and PREVIOUS act on; the other controls act on a press.
    ui::ChipRack::Trigger trigger = ui::ChipRack::Trigger::click;
};

/// The cloth, the two bars, the board and the history of a spin wheel.
struct TableView {
    TableView(stage::Node& root, const TableDesign& table);

    void show_credit(double player_credit) const;
    /// Lights the winning number, or none.
    void mark_winner(std::optional<int> number) const;

    TableDesign design;
    stage::Node& cloth;

    ui::TopBar& top_bar;
    ui::Button& close_btn;
    ui::Button& second_close_btn;
    ui::Button* info_btn;
    stage::TextField& player_credit_txt;
    stage::TextField& totalwin_txt;
    stage::TextField& total_bet_txt;
    stage::TextField& player_name_txt;

    ui::BottomBar& bottom_bar;
    stage::TextField& status_txt;
    ui::Button& double_btn;
    ui::Button& clear_btn;
    ui::Button& previous_btn;
    ui::ChipRack& rack;

    HistoryStrip& history;
    ui::Button& even_btn;
    ui::Button& odd_btn;
    std::vector<NumberPosition*> positions;

    /// A game may add its own to these.
    std::vector<stage::TextField*> credit_texts{&player_credit_txt};
    std::vector<stage::Node*> shown_with_a_stake{&double_btn, &clear_btn};
};

/// Adds a button that fills `box`, over a faint print that keeps its place while it is hidden.
ui::Button& add_table_button(stage::Node& parent, const QString& name, const QRectF& box,
                             ui::ButtonDesign design);

} // namespace quelmarin::games::wheel_card_race
