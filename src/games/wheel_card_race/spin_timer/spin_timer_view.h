#pragma once

#include "games/wheel_card_race/spin_table/table_view.h"
#include "games/wheel_card_race/spin_table/wheel_view.h"
#include "games/wheel_card_race/spin_timer/info_window.h"
#include "ui/effects.h"

namespace quelmarin::games::wheel_card_race {

/// The result on the hub: frames 1 to 5 for the multiplier, frame 6 blank.
class ResultDisplay : public stage::Clip {
public:
    ResultDisplay();

    void display(int number, int bonus);
    void dismiss();

private:
    stage::TextField& win_position_text_;
};

/// Shows a win as the base win times its multiplier.
class WinPanel : public ui::Pop {
public:
    explicit WinPanel(int bonus);

    void show_amounts(double base_win, double total_win);

private:
    stage::Node& youwon_;
    stage::TextField& youwon_txt_;
    stage::TextField& totwon_txt_;
};

/// The seconds left, as a text and as a bar that its mask uncovers less and less of.
class TimePanel : public stage::Node {
public:
    TimePanel();

    void show_time(int seconds_left);

private:
    stage::TextField& fortune_time_txt_;
    stage::Node& masktop_;
};

/// Tells that the round is not known yet. It spins only while it is shown.
class ConnectingSign : public stage::Node {
public:
    ConnectingSign();

    void dismiss();

private:
    ui::Spinner& spinner_;
};

struct SpinTimerView {
    /// The panels that wait stop on frame 10, and run out when they are played from here.
    static constexpr int run_out_frame = 11;

    SpinTimerView(stage::Node& root, const session::GameSummary& summary);

    TableView table;
    WheelView& wheel;
    ResultDisplay& result;
    stage::Node& points_panel;
    TimePanel& time;
    ConnectingSign& s2w_connect;
    std::vector<WinPanel*> win_panels; ///< By multiplier, from 1.
    ui::Pop& place_chips_pop;
    ui::Pop& last_chance_pop;
    ui::Pop& no_more_bets_pop;
    ui::Pop& insufficient_balance;
    ui::Button& ok_btn;
    SpinInfoWindow& info_window;
    ui::Overlay& game_unavailable;
    ui::Overlay& network_error;
};

} // namespace quelmarin::games::wheel_card_race
