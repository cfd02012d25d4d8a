#pragma once

#include "games/wheel_card_race/andar_bahar/view/bet_position.h"
#include "games/wheel_card_race/andar_bahar/view/history_page.h"
#include "games/wheel_card_race/andar_bahar/view/history_strip.h"
#include "games/wheel_card_race/andar_bahar/view/notices.h"
#include "ui/chips.h"
#include "ui/indicators.h"
#include "ui/table.h"

namespace quelmarin::games::wheel_card_race::andar_bahar {

/// The whole screen. The members stand in the order in which they are painted.
struct TableView {
    TableView(stage::Node& root, const session::GameSummary& summary);

    void show_credit(double credit) const;
    void show_win(double win) const;
    void show_time(int seconds_left) const;
    void show_sound_on(bool on) const { music_btn.goto_and_stop(on ? 2 : 1); }

    PlayingCard& card_of(Side side) const { return side == Side::andar ? andar_card : bahar_card; }
    PlayingCard& add_moving_card(int card, QPointF position, QSizeF size) const;
    /// Lights the side on which the match lies, and frames every position that has won.
    void show_outcome(int house_card_no, Side side) const;
    /// Clears the three slots, the winners' frames and the sign that follows a round without a win.
    void hide_outcome() const;

    stage::Node& cloth;

    ui::TopBar& top_bar;
    ui::Button& back_lobby;
    ui::Button& close_btn;
    ui::Button& info_btn;
    ui::Button& music_btn;
    stage::TextField& player_credit_txt;
    stage::TextField& total_win_txt;
    stage::TextField& total_bet_txt;
    stage::TextField& player_name_txt;

    ui::BottomBar& bottom_bar;
    stage::TextField& status_txt;
    ui::Button& repeat_btn;
    ui::Button& double_btn;
    ui::Button& clear_btn;
    stage::TextField& balance_txt;
    ui::ChipRack& rack;

    HistoryStrip& history;
    std::vector<BetPosition*> positions; ///< In wire order.
    PlayingCard& house_card;
    PlayingCard& andar_card;
    PlayingCard& bahar_card;
    Flash& andar_glow;
    Flash& bahar_glow;
    ui::CountdownDial& dial;
    stage::Node& base_mc; ///< Holds the cards of the last deal, and nothing else.
    Notices notices;

    HistoryPage& history_page;
    ui::Overlay& game_unavailable;
    ui::Overlay& network_error;
};

} // namespace quelmarin::games::wheel_card_race::andar_bahar
