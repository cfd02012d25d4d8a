/*
 * Lays out what covers the table during a race: the side view, the marker at the winner's nose,
 * the photo finish and the board of positions. RaceView hangs them all on one node that is clipped
 * to the course. They take horses as indices from 0 and turn them into numbers only for display.
 * Callers push each change in through the methods here; nothing in these classes follows the race
 * by itself.
 */
#include "games/wheel_card_race/horse_race/view/race_view.h"

#include "net/numbers.h"
#include "ui/paint.h"
#include "ui/windows.h"

namespace quelmarin::games::wheel_card_race::horse_race {
namespace {

constexpr QSizeF score_row{176, 33};
constexpr QRectF score_box{1122, 86, 228, 388};
// Rows start at (1162, 132), which leaves 40 points on the left for the place numbers. From there
// to the bottom of the box are 342 points, enough for ten rows of 33.
constexpr QPointF first_score_row = score_box.topLeft() + QPointF(40, 46);

constexpr double photo_scale = 0.5;
constexpr QRectF panel_box{216, 176, 760, 444};
constexpr QRectF photo_box{panel_box.topLeft() + QPointF(44, 124), photo_area.size() * photo_scale};
// The picture, the name and the win share the centre line x = 761, so a new width needs a new left
// edge too.
constexpr QRectF slide_box{586, 266, 350, 204};
constexpr QRectF name_box{586, 474, 350, 54};
constexpr QRectF win_box{611, 534, 300, 62};

stage::Art score_board_art()
{
    stage::Art art = ui::panel_art(score_box, 14);
    // The lambda keeps its own copy of the panel's painter, because art.draw is replaced by this
    // very lambda.
    art.draw = [draw_panel = art.draw](QPainter& painter) {
        draw_panel(painter);
        stage::draw_text(painter, {score_box.topLeft(), QSizeF(score_box.width(), 48)}, "Positions",
                         ui::title_style(23));
        for (int place = 0; place < horse_count; ++place) {
            const QRectF box(first_score_row + QPointF(-34, place * score_row.height()),
                             QSizeF(30, score_row.height()));
            stage::draw_text(painter, box, QString::number(place + 1),
                             ui::value_style(15, place == 0 ? ui::palette::gold : ui::palette::caption));
        }
    };
    return art;
}

/// Its tip is at the origin.
stage::Art marker_art()
{
    constexpr QRectF plate{10, -28, 60, 56};
    return {{0, -32, 74, 64}, [plate](QPainter& painter) {
                ui::draw_shadow(painter, plate, 9, 2);
                painter.setBrush(ui::palette::gold);
                // The arrow reaches x = 12 and the plate starts at 10, so the plate, painted
                // later, covers the joint. The art's bounds go 4 points past the plate above,
                // below and to the right, for the shadow.
                painter.drawPolygon(QPolygonF{{0, 0}, {12, -10}, {12, 10}});
                ui::fill_box(painter, plate, 9, ui::gold_ink());
                stage::draw_text(painter, plate.adjusted(3, 2, -3, -36), "WINNER",
                                 ui::value_style(12, ui::palette::on_gold));
            }};
}

stage::Art winner_panel_art()
{
    stage::Art art = ui::panel_art(panel_box, 18);
    art.draw = [draw_panel = art.draw](QPainter& painter) {
        draw_panel(painter);
        const QRectF title(panel_box.topLeft(), QSizeF(panel_box.width(), 74));
        stage::draw_text(painter, title, "Photo Finish", ui::title_style(36));
        ui::draw_gold_rule(painter, {title.left() + 2, title.bottom(), title.width() - 4, 1});
        ui::draw_shadow(painter, ui::grown(photo_box, 9), 4, 6);
        ui::fill_box(painter, ui::grown(photo_box, 9), 4, ui::palette::ivory);
    };
    return art;
}

stage::Art slide_art(int horse)
{
    return {slide_box, [horse](QPainter& painter) {
                draw_portrait_card(painter, horse, slide_box);
                ui::draw_gold_frame(painter, slide_box, 8);
            }};
}

stage::Art win_box_art()
{
    return {win_box, [](QPainter& painter) {
                ui::draw_well(painter, win_box);
                ui::draw_gold_frame(painter, win_box);
                stage::draw_text(painter, win_box.adjusted(18, 0, 0, 0), "YOU WIN",
                                 ui::value_style(17, ui::palette::gold, ui::align_left));
            }};
}

} // namespace

ScoreBoard::ScoreBoard() : Node(score_board_art())
{
    for (int place = 0; place < horse_count; ++place)
        rows_.push_back(&add<HorseRow>("r" + QString::number(place + 1),
                                       first_score_row + QPointF(0, place * score_row.height()), score_row));
}

void ScoreBoard::set_place(int place, int horse, bool staked)
{
    // `place` is not checked here, so it must be from 0 to horse_count - 1.
    rows_[place]->set_horse(horse);
    rows_[place]->goto_and_stop(staked ? 2 : 1);
}

WinnerMarker::WinnerMarker()
    : Node(marker_art()), winner_txt_(ui::add_text(*this, "winner_txt", {10, -10, 60, 36},
                                                   ui::value_style(31, ui::palette::on_gold)))
{
}

void WinnerMarker::point_at(int horse)
{
    constexpr double nose_height = 72;
    // on_track gives a point on the ground in the horse's lane. The marker is raised from there to
    // the height of the nose and stands 4 points past it, so that the tip does not cover the nose.
    set_position(on_track(finish_x + nose_lead + 4, horse) - QPointF(0, nose_height));
    winner_txt_.set_text(QString::number(number_of(horse)));
    show();
}

void WinnerMarker::dismiss()
{
    winner_txt_.clear();
    hide();
}

PhotoFinish::PhotoFinish()
    : Node(ui::scrim_art(0.5)), coins_(add<ui::CoinShower>({}, course_area.center(), course_area.size())),
      panel_(add({}, {}, winner_panel_art())), photo_mc_(panel_.add("photo_mc", photo_box.topLeft())),
      slides_(panel_.add<stage::Clip>("slides", {}, horse_count)),
      winner_name_(ui::add_text(panel_, "winner_name", name_box, ui::title_style(44))),
      winBox_(panel_.add("hrse_winBox", {}, win_box_art())),
      winamount_txt_(ui::add_text(winBox_, "winamount_txt", win_box.adjusted(108, 0, -18, 0),
                                  ui::value_style(34, ui::palette::win, ui::align_right)))
{
    // Frames count from 1 and horses from 0. present() goes to frame number_of(winner), so that
    // number has to be the index plus one for the right horse to appear.
    slides_.set_pose([this](int frame) { slides_.set_art(slide_art(frame - 1)); });
}

void PhotoFinish::set_win(double win_amount)
{
    // A win of 0 or less counts as none: the box is hidden and its text emptied.
    const bool won = win_amount > 0;
    winBox_.set_visible(won);
    winamount_txt_.set_text(won ? net::plain(win_amount) : QString());
    // Without a win, the picture and the name take the middle.
    const double drop = won ? 0 : win_box.height() / 2;
    // The slides are drawn at their place in the panel, so their node needs only the drop, 0 or
    // 31. The name's node stands at the top of its box, so it goes to 474 or 505.
    slides_.set_y(drop);
    winner_name_.set_y(name_box.top() + drop);
}

void PhotoFinish::set_photo(const QImage& photo)
{
    // The last photo goes first, or pictures would pile up under photo_mc_. The new one is laid
    // out at 565 by 540 and halved to 282.5 by 270, the size of photo_box.
    remove_photo();
    photo_mc_.add({}, {}, stage::image_art(photo, {{}, photo_area.size()})).set_scale(photo_scale);
}

void PhotoFinish::present(int winner)
{
    winner_name_.set_text(nameArray[winner]);
    slides_.goto_and_stop(number_of(winner));
    show();
    // The box's visibility is the only record of a win here, so set_win has to be called before
    // present() for the coins to fall.
    if (winBox_.visible())
        coins_.goto_and_play(2);
}

void PhotoFinish::dismiss()
{
    hide();
    winner_name_.clear();
    // Resets the box and the layout, so that an old win cannot start the coins next time. The
    // photo stays until remove_photo or the next set_photo.
    set_win(0);
    coins_.goto_and_stop(1);
}

// race_track must stay the first member of the struct, since members are initialised in the order
// of their declaration and the others are added to it.
RaceView::RaceView(stage::Node& root, stage::Clock& clock)
    : race_track(root.add("hrse_race_track")), sideView(race_track.add<SideView>("sideView", {}, clock)),
      pointer_winner(race_track.add<WinnerMarker>("pointer_winner")),
      SnapBg(race_track.add<PhotoFinish>("SnapBg")), scoreBoard(race_track.add<ScoreBoard>("scoreBoard"))
{
    race_track.set_clip_box(course_area);
}

} // namespace quelmarin::games::wheel_card_race::horse_race
