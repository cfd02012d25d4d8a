#pragma once

#include "games/wheel_card_race/horse_race/view/horse_row.h"
#include "games/wheel_card_race/horse_race/view/info_window.h"
#include "games/wheel_card_race/horse_race/view/race_view.h"
#include "games/wheel_card_race/message_strip.h"
#include "ui/chips.h"
#include "ui/indicators.h"

namespace quelmarin::games::wheel_card_race::horse_race {

/// A horse's card on the table, with its top left corner at its position. Frame 2 holds a stake.
class BetBox : public stage::Clip {
public:
    explicit BetBox(int horse);

    void set_stake(double stake);

private:
    stage::Node& horse_;
    stage::Node& marks_;
    stage::Node& chip_;
    stage::TextField& bet_txt_;
};

/// The last winners, the newest on top.
class HistoryPanel : public stage::Node {
public:
    HistoryPanel();

    /// Newest last.
    void display(std::span<const std::optional<int>> winners);

private:
    std::vector<HorseRow*> rows_;
};

/// Covers the horses while a race runs that the player came too late for.
class GameInProgress : public stage::Node {
public:
    GameInProgress();

    void present();
    void dismiss();

private:
    std::vector<stage::Clip*> figures_;
};

/// The whole screen. The members are in the order in which they lie, back to front.
struct TableView {
    TableView(stage::Node& root, stage::Clock& clock, const session::GameSummary& summary);

    void show_credit(double player_credit) const;
    void show_time(int seconds_left) const;

    stage::Node& table;
    std::vector<BetBox*> boxes;
    HistoryPanel& his_pannel;
    stage::TextField& balance_txt1;
    ui::CountdownDial& dial;
    GameInProgress& gameinProgress;

    ui::TopBar& top_bar;
    ui::Button& close_btn;
    ui::Button& close_btn1;
    ui::Button& info_btn;
    stage::TextField& player_credit_txt;
    stage::TextField& totalWon_txt;
    stage::TextField& totalPlay_txt;
    stage::TextField& player_name_txt;

    ui::BottomBar& bottom_bar;
    stage::TextField& state_txt;
    QRectF corner; ///< Kept free for `close_btn2`, which also lies over the race.
    ui::Button& double_btn;
    ui::Button& clear_btn;
    ui::Button& previous_btn;
    ui::ChipRack& rack;

    RaceView race;
    ui::Button& close_btn2;
    MessageStrip& status_bar_mc;
    InfoWindow& infowindow;
    ui::Overlay& game_unavailable;
    ui::Overlay& network_error;
};

} // namespace quelmarin::games::wheel_card_race::horse_race
