#pragma once

#include "games/wheel_card_race/horse_race/view/horse_row.h"
#include "games/wheel_card_race/horse_race/view/side_view.h"
#include "ui/effects.h"

namespace quelmarin::games::wheel_card_race::horse_race {

/// The part of the stage that the photo finish shows.
inline constexpr QRectF photo_area{312, 180, 565, 540};

class ScoreBoard : public stage::Node {
public:
    ScoreBoard();

    /// Place 0 is the leader's.
    void set_place(int place, int horse, bool staked);

private:
    std::vector<HorseRow*> rows_;
};

/// Points at the winner's nose on the line.
class WinnerMarker : public stage::Node {
public:
    WinnerMarker();

    void point_at(int horse);
    void dismiss();

private:
    stage::TextField& winner_txt_;
};

/// The winner's panel: the photo, the winner's picture and name, and the player's win.
class PhotoFinish : public stage::Node {
public:
    PhotoFinish();

    void set_win(double win_amount);
    void set_photo(const QImage& photo);
    void remove_photo() { photo_mc_.remove_children(); }
    void present(int winner);
    void dismiss();

private:
    ui::CoinShower& coins_;
    stage::Node& panel_;
    stage::Node& photo_mc_;
    stage::Clip& slides_;
    stage::TextField& winner_name_;
    stage::Node& winBox_;
    stage::TextField& winamount_txt_;
};

/// All that covers the table during a race.
struct RaceView {
    RaceView(stage::Node& root, stage::Clock& clock);

    stage::Node& race_track;
    SideView& sideView;
    WinnerMarker& pointer_winner;
    PhotoFinish& SnapBg;
    ScoreBoard& scoreBoard;
};

} // namespace quelmarin::games::wheel_card_race::horse_race
