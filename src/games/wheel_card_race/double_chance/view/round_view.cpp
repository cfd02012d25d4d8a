/*
 * Shows the state of the running round and the results before it. RoundTime turns a number of
 * seconds into a dial, a two-digit text and a shrinking bar, and picks the colours by comparing
 * the seconds with two marks. InfoLine lays a sign over the message line and takes it away when
 * there is something to tell. HistoryStrip keeps pointers to the thirty text fields it builds and
 * rewrites them from the session record. None of them runs a clock: show_time has to be called as
 * the seconds pass, and mark_open when betting starts.
 */
#include "games/wheel_card_race/double_chance/view/round_view.h"

#include "games/wheel_card_race/double_chance/view/looks.h"
#include "net/numbers.h"
#include "ui/paint.h"

namespace quelmarin::games::double_chance {
namespace {

constexpr QColor open_green{0x00, 0xff, 0x00};
constexpr QColor closing_amber{0xff, 0xcc, 0x00};
constexpr QColor closed_red{0xfa, 0x2a, 0x05};

constexpr QPointF dial_centre{1266, 188};
constexpr QRectF slider_box{1182, 276, 168, 64};
constexpr QRectF track{slider_box.left() + 13, slider_box.top() + 38, slider_box.width() - 26, 14};

constexpr double info_width = 286;
// Measured from the message's own position: the sign starts 10 to its left and, being 298 wide,
// ends 2 beyond the 286 of the text.
constexpr QRectF sign_box{-10, -3, info_width + 12, 42};

constexpr int history_length = 10;
constexpr QRectF history_box{802, 488, 548, 164};
constexpr QSizeF history_tile{42, 42};

// The width is a double and is multiplied first, so the division keeps its fraction. With half of
// round_length left the box is 142 * 0.5 = 71 wide, and with 0 left it is empty.
QRectF track_until(int seconds_left)
{
    return {track.topLeft(), QSizeF(track.width() * seconds_left / round_length, track.height())};
}

stage::Art slider_art()
{
    return {slider_box, [](QPainter& painter) {
                ui::draw_well(painter, slider_box, 10);
                stage::draw_text(painter, slider_box.adjusted(13, 6, -50, -32), "TIME LEFT",
                                 ui::caption_style(11, ui::align_left));
                ui::fill_box(painter, track, 4, ui::faded(Qt::white, 0.1));
            }};
}

stage::Art bar_art(const QColor& colour)
{
    return {track, [colour](QPainter& painter) {
                ui::fill_box(painter, track, 4, ui::vertical_brush(colour, ui::darkened(colour, 0.35)));
            }};
}

stage::Art sign_art(const QString& text, const QColor& colour)
{
    return {sign_box, [=](QPainter& painter) {
                ui::draw_tile(painter, sign_box, colour, 10);
                stage::draw_text(painter, sign_box, text, ui::value_style(19));
            }};
}

// Three cases count as no entry: an index past the end, an empty optional, which never compares
// greater than -1, and a number of -1 or less.
std::optional<double> entry_of(const net::History& history, std::size_t index)
{
    return index < history.size() && history[index] > -1 ? history[index] : std::nullopt;
}

// `digits` is the least width: 7 becomes 07 with 2 and stays 7 with 1. No entry gives an empty
// text.
QString text_of(std::optional<double> entry, int digits = 1)
{
    return entry ? net::plain(*entry).rightJustified(digits, '0') : QString();
}

} // namespace

RoundTime::RoundTime()
    : dial_(add<ui::CountdownDial>({}, dial_centre,
                                   ui::DialDesign{.text_name = "double_time_txt",
                                                  .seconds = round_length,
                                                  .warning_from = cut_off_mark,
                                                  .radius = 72})),
      timslid_(add<stage::Clip>("timslid", {}, round_length)),
      min_txt_(ui::add_text(timslid_, "min_txt", slider_box.adjusted(100, 6, -13, -32),
                            ui::value_style(19, ui::palette::ivory, ui::align_right))),
      // Red lies under the two bars, and shows when neither does.
      bars_(timslid_.add("timerBarMc").add("barContainerMc", {}, bar_art(closed_red))),
      yellowMc_(bars_.add("yellowMc", {}, bar_art(closing_amber))),
      greenMc_(bars_.add("greenMc", {}, bar_art(ui::palette::win)))
{
    dial_.set_seconds_left(0);
    dial_.text().set_text("––");
    yellowMc_.hide();
    timslid_.set_art(slider_art());
    // Cropping bars_ cuts the red ground and both bars at once. Frames count the seconds gone and
    // the pose turns them back: with 10 seconds left the clip stands on round_length - 10 and the
    // box is made for 10.
    timslid_.set_pose([this](int frame) { bars_.set_clip_box(track_until(round_length - frame)); });
    // The last frame stands for no time left, so no bar shows before the first show_time.
    timslid_.goto_and_stop(round_length);
}

// show_time does not turn the text green again, so without this call a new round would keep the
// colour in which the last one ended.
void RoundTime::mark_open()
{
    dial_.text().set_colour(open_green);
}

void RoundTime::show_time(int seconds_left)
{
    dial_.set_seconds_left(seconds_left);
    dial_.text().set_text(net::padded(seconds_left, 2));
    min_txt_.set_text(dial_.text().text());
    timslid_.goto_and_stop(round_length - seconds_left);

    // At last_chance_mark itself neither branch runs and the colours stay as they are. Green lies
    // over amber, so the first branch need not hide the amber bar.
    if (seconds_left > last_chance_mark) {
        greenMc_.show();
    } else if (seconds_left < last_chance_mark) {
        // This is reached below last_chance_mark, so cut_off_mark has to be the lower of the two.
        // Once closed, both bars are hidden and the red ground shows.
        const bool closed = seconds_left <= cut_off_mark;
        dial_.text().set_colour(closed ? closed_red : closing_amber);
        yellowMc_.set_visible(!closed);
        greenMc_.hide();
    }
}

// info_txt_ has to be declared before sign_, whose place is read from it.
InfoLine::InfoLine(ui::BottomBar& bar)
    : info_txt_(bar.add_message("double_info_txt", info_width)),
      sign_(bar.decorate(sign_art("Wait for the next round", doubles_colour), info_txt_.position()))
{
}

void InfoLine::tell(const QString& text)
{
    info_txt_.set_text(text);
    sign_.hide();
}

void InfoLine::mark_open()
{
    sign_.set_art(sign_art("Betting is open", ui::palette::green));
    sign_.show();
}

HistoryStrip::HistoryStrip()
    : Node(ui::inlay_art(history_box)), bahar_(add_row(0, "bahar_hst_", "BAHAR", bahar_colour)),
      andar_(add_row(1, "andar_hst_", "ANDAR", andar_colour)),
      doubles_(add_row(2, "double_hst_", "RESULT", ui::palette::black))
{
}

// Runs in the initialiser list while rows are still being made, so it may use the Node base but
// not the Row members. The rows are centred on 520, 570 and 620.
HistoryStrip::Row HistoryStrip::add_row(int index, const QString& prefix, const QString& caption,
                                        const QColor& colour)
{
    const double y = history_box.center().y() + 50 * (index - 1);
    decorate(ui::label_art({history_box.left() + 14, y - 12, 62, 24}, caption,
                           ui::value_style(13, ui::palette::ivory, ui::align_left)));
    Row row;
    for (int slot = 0; slot < history_length; ++slot) {
        // Tiles of 42 stand 46 apart. The last is centred on 802 + 101 + 414 = 1317 and ends 12
        // short of the box's right edge.
        const ui::TileDesign design{prefix + QString::number(slot), history_tile, {colour}};
        row.push_back(&add<ui::ResultTile>({}, {history_box.left() + 101 + 46 * slot, y}, design).text());
    }
    return row;
}

void HistoryStrip::show_results(const session::global& record)
{
    for (int slot = 0; slot < history_length; ++slot) {
        // The units digit decides for the whole slot. Without it the three texts are left alone;
        // with it, a missing tens digit or result empties its text.
        const auto units = entry_of(record.history_andar, slot);
        if (!units)
            continue;
        andar_[slot]->set_text(text_of(units));
        bahar_[slot]->set_text(text_of(entry_of(record.history_bahar, slot)));
        doubles_[slot]->set_text(text_of(entry_of(record.history_doubles, slot), 2));
    }
}

} // namespace quelmarin::games::double_chance
