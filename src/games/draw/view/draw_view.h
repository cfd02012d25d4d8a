#pragma once

#include "games/draw/view/centrepiece.h"
#include "games/draw/view/draw_position.h"
#include "games/draw/view/history_strip.h"
#include "games/draw/view/layout.h"
#include "games/draw/view/result_show.h"
#include "ui/effects.h"
#include "ui/indicators.h"
#include "ui/table.h"

namespace quelmarin::games::draw {

/// The nodes of a draw game's screen, back to front.
class DrawView {
    // First, because the controls below are built on them.
    const Layout& layout_;
    ui::TopBar& top_bar_;
    ui::BottomBar& bottom_bar_;

public:
    DrawView(stage::Node& root, const Skin& skin, const session::global& record);

    void show_time(int seconds_left);
    void show_betting_open(bool open);
    void show_offers(DrawBoard::Offers offers);
    /// Marks the drawn position, and lets the others step back.
    void show_glow(int position);
    void rest_result_show();

    ui::Button& close_btn;
    ui::Button& btn_Close_small;
    stage::TextField& player_credit_txt;
    stage::TextField& win_txt;
    stage::TextField& totalBet_txt;
    stage::TextField& player_name_txt;

    stage::TextField& info_txt;
    ui::Button& bet_btn;
    ui::Button& previous_btn;
    ui::Button& clear_btn;
    ui::Button& double_btn;
    ui::ChipRack& chips;

    stage::TextField& DrawTime;
    stage::TextField& unique_id_txt;
    ui::Button& print_enable_btn;
    ui::Button& autoclaim_enable_btn;
    ui::Button& info_btn;
    ui::CountdownDial& timer_mc;

    HistoryStrip history;
    Centrepiece& centrepiece;
    ui::Glow& win_glow;
    std::array<DrawPosition*, position_count> positions;
    BonusSpin& Bonus_Anim;
    BonusWindow& bonus_window;
    WinPopup& win_popup;
    ui::CoinShower& coin_animation;
};

} // namespace quelmarin::games::draw
