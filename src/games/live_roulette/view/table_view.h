#pragma once

#include "games/live_roulette/edition.h"
#include "games/live_roulette/view/board_view.h"
#include "games/live_roulette/view/history_strip.h"
#include "games/live_roulette/view/rules_window.h"
#include "games/live_roulette/view/wheel_view.h"
#include "ui/chips.h"
#include "ui/effects.h"
#include "ui/table.h"

namespace quelmarin::games::live_roulette {

/// All that the three tables have in common, as it looks at entry. The members are built in the order
/// in which they stand here: from back to front, and along each bar from the right.
class TableView {
public:
    static constexpr QPointF wheel_centre{264, 304};

    TableView(stage::Node& root, const Edition& edition);

    /// The refusal of a chip. While there is one, it takes the place of the prompt.
    void show_info(const QString& text);
    /// What the table is doing, or wants the player to do.
    void show_prompt(const QString& text) { prompt_.set_text(text); }
    void show_credit(double credit);
    /// Marks the button of a chip, or the eraser for 0.
    void mark_chip(double value);
    void show_result_number(int number);
    void clear_result_number();

    stage::Node& table;
    WheelView& wheel;
    ResultWheelView& wheel2;
    stage::TextField& winval_timer_txt;
    stage::TextField& Total_won_txt;
    HistoryStrip& hist_pan;
    BoardView& board;
    stage::Node& tip;

    ui::TopBar& top_bar;
    ui::Button& home_btn;
    ui::Button& gamerules;
    /// Only the live tables have it.
    ui::Button* const refresh;
    stage::TextField& player_credit_txt;
    stage::TextField& totalBets_text;
    stage::TextField& player_name_txt;
    stage::TextField& hand_id;

    ui::BottomBar& bottom_bar;
    /// Only the instant table has it.
    ui::Button* const Spin_btn;
    ui::Button& rebet_btn;
    ui::Button& doubleUp_btn;
    ui::Button& clearAllBet_btn;
    ui::Button& remove_btn;
    std::vector<ui::ChipButton*> chip_buttons;

    /// Holds the winning chips once they are off the board.
    stage::Node& lifted_chips;
    ui::CoinShower& coins;
    stage::Node& msg_minimum;
    RulesWindow& rules;
    ui::Overlay& gameunavailable;
    ui::Overlay& roulette_networkerror;

private:
    stage::TextField& info_txt_;
    stage::TextField& prompt_;
    stage::Node& arrw_;
    /// Stands where the result will, while there is none.
    stage::Node& no_result_;
};

} // namespace quelmarin::games::live_roulette
