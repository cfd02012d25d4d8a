/*
 * Declares the scene of the wheel game and the calls that change it. The view adds its nodes to
 * the root it is given and keeps references to them, so its user reaches buttons and overlays
 * directly. Results and wins go through the show and clear calls, which set several nodes
 * together.
 */
#pragma once

#include "games/wheel_card_race/spin_table/table_view.h"
#include "games/wheel_card_race/spin_table/wheel_view.h"
#include "session/game_entry.h"
#include "ui/effects.h"
#include "ui/windows.h"

namespace quelmarin::games::wheel_card_race {

/// Played, it swells its body out of nothing and stops. Frame 1 shows nothing.
class Reveal : public stage::Clip {
public:
    Reveal();

    stage::Node& body() { return body_; }

private:
    stage::Node& body_;
};

// Holds references to nodes in the tree under the root, so it must not be used once that tree is
// gone.
struct SpinToWinView {
    explicit SpinToWinView(stage::Node& root);

    void show_result(int number, int multiplier);
    void clear_result();
    void show_win(double amount);
    void hide_win();
    void show_top_up();

    TableView table;
    WheelView& wheel;
    Reveal& center_result;
    stage::TextField& result_txt;
    Reveal& center_bonus_final;
    stage::Clip& bonus;

    stage::Node& stepper;
    ui::Button& decrement_btn;
    stage::TextField& autocount_txt;
    ui::Button& increment_btn;
    ui::Button& spin_btn;
    ui::Button& stop_btn;

    Reveal& win_popup;
    stage::TextField& win_txt;
    ui::CoinShower& coin_animation;
    ui::Pop& msg;
    stage::Clip& msg_contents;
    ui::Overlay& game_unavailable;
    ui::Overlay& network_error;
};

session::Emblem spin_to_win_emblem();

} // namespace quelmarin::games::wheel_card_race
