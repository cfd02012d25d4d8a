/*
 * Builds the picture of the wheel that plays in 40-second rounds: table, wheel, result disc, time
 * bar, win panels and notices, all added under one root node. SpinTimerView creates them together
 * in its constructor and keeps references, through which later calls such as display(),
 * show_amounts() and show_time() change what is seen. The layout constants come from `deck` and a
 * fixed width per second, so that the painted cells, the mask over them and the captions line up.
 * Nothing here works out a win or counts the time; the values are handed in and turned into text,
 * frames and positions.
 */
#include "games/wheel_card_race/spin_timer/spin_timer_view.h"

#include "games/wheel_card_race/action_round.h"
#include "games/wheel_card_race/spin_table/layout.h"
#include "games/wheel_card_race/spin_table/looks.h"
#include "games/wheel_card_race/spin_timer/spin_timer_rules.h"
#include "games/wheel_card_race/spin_timer/stopwatch.h"
#include "net/numbers.h"
#include "ui/paint.h"

namespace quelmarin::games::wheel_card_race {
namespace {

using namespace layout;
using namespace spin_timer_rules;

// The hold frame is derived as 11 - 1 = 10, so a panel played on from run_out_frame goes through
// frames 11 to 15. run_out_frame has to stay within `last`.
constexpr ui::PopFrames waiting_frames{
    .entered = SpinTimerView::run_out_frame - 1, .last = 15, .waits = true};
// One past the highest multiplier, so that no valid bonus can land on the blank frame.
constexpr int blank_frame = ten_numbers::highest_bonus + 1;

constexpr double points_per_second = 5;
// The width is 5 * 40 = 200, so the bar runs from x 965 to 1165. draw_time_cells() measures from
// its right end and TimePanel::show_time() from its left, and the two agree only while the width
// is this product.
constexpr QRectF time_bar{965, deck.top() + 38, points_per_second* round_length, 26};
constexpr QRectF time_box{940, deck.top(), deck.right() - 940, deck.height()};
constexpr QRectF points_box{deck.left(), deck.top(), time_box.left() - 8 - deck.left(), deck.height()};
constexpr QRectF points_column = points_box.adjusted(20, 0, -118, 0);
constexpr QRectF minimum_column = points_box.adjusted(214, 0, -20, 0);

constexpr QRectF caption_of(const QRectF& column)
{
    return {column.left(), deck.top() + 12, column.width(), 16};
}

// Starts 6 above the bar and is 12 taller, which gives the figures' box the same middle line as
// the bar.
constexpr QRectF value_of(const QRectF& column)
{
    return {column.left(), time_bar.top() - 6, column.width(), time_bar.height() + 12};
}

TableDesign table_design()
{
    return {.title = "Spin2Win Timer",
            .colour = spin_timer_navy,
            .prefix = "s2wproTimer_",
            .total_bet_name = "s2wproTimer_totalBet_txt",
            .second_close_name = "close_s2wp",
            .info_name = "info_btn",
            .marks_newest = true,
            .chips = {chips.begin(), chips.end()},
            .chip_scale = 0.28};
}

WheelView::Design wheel_design()
{
    return {.wheel_name = "SWPT_wheel",
            .inner_wheel_name = "s2wproTimer_inner_wheel",
            .glow_name = "s2w_wheel_glow",
            .rim = stopwatch_case_art(wheel_radius, rim_width),
            .hub_colour = spin_timer_navy,
            .hub_emblem = stopwatch_hands_art(hub_radius * 0.72)};
}

/// One cell for each second, coloured by what that second means.
void draw_time_cells(QPainter& painter, double opacity)
{
    // `left` is the number of seconds remaining when the cell's second begins, so the cells run
    // from 40 at the left end to 1 at the right.
    for (int left = round_length; left > 0; --left) {
        // The tests go from the cut-off mark upwards. In the other order a second that lies under
        // both marks would come out gold instead of in the warning colour.
        const QColor colour = left <= ActionRound::cut_off_mark ? ui::palette::warning
                              : left <= last_chance_mark        ? ui::palette::gold
                                                                : ui::palette::win;
        // Each cell takes 4 of its 5 points, with half a point free on either side. For 10 seconds
        // left it starts at 1165 - 50 + 0.5 = 1115.5.
        const QRectF cell(time_bar.right() - left * points_per_second + 0.5, time_bar.top(),
                          points_per_second - 1, time_bar.height());
        ui::fill_box(painter, cell, 1.5, ui::faded(colour, opacity));
    }
}

stage::Art time_panel_art()
{
    return {time_box, [](QPainter& painter) {
                ui::draw_well(painter, time_box, 10);
                stage::draw_text(painter, caption_of(time_bar), "TIME LEFT",
                                 ui::caption_style(11, ui::align_left));
                // These faint cells belong to the panel itself and are not masked, so seconds that
                // have run out still show as a trace beneath the bright ones.
                draw_time_cells(painter, 0.13);
            }};
}

stage::Art points_panel_art()
{
    return {points_box, [](QPainter& painter) {
                ui::draw_well(painter, points_box, 10);
                stage::draw_text(painter, caption_of(points_column), "POINTS LEFT",
                                 ui::caption_style(11, ui::align_left));
                stage::draw_text(painter, caption_of(minimum_column), "MIN. TOTAL",
                                 ui::caption_style(11, ui::align_right));
                stage::draw_text(painter, value_of(minimum_column), net::plain(least_total),
                                 ui::value_style(27, ui::palette::ivory, ui::align_right));
            }};
}

std::vector<WinPanel*> add_win_panels(stage::Node& root)
{
    // The pointers do not own the panels, which are nodes of `root`. The panel for a multiplier is
    // at that multiplier minus one: × 3 is at index 2.
    std::vector<WinPanel*> panels;
    for (int bonus = 1; bonus <= ten_numbers::highest_bonus; ++bonus)
        panels.push_back(&root.add<WinPanel>("youwin_base" + QString::number(bonus), notice_centre, bonus));
    return panels;
}

ui::Pop& add_banner(stage::Node& root, const QString& name, const QString& text, const QColor& colour)
{
    return root.add<ui::Banner>(
        name, notice_centre,
        ui::BannerDesign{.text = text, .size = {560, 84}, .colour = ui::darkened(colour, 0.45)});
}

/// Returns its OK button.
ui::Button& furnish_balance_pop(ui::Pop& pop)
{
    ui::Notice notice = ui::notice::insufficient_balance();
    // The notice's own action text is emptied, because the OK button added below takes its place.
    notice.action.clear();
    // The pop has to receive the pointer itself, or the button inside it could not be pressed.
    pop.set_pointer_transparent(false);
    return pop.body()
        .add("insuf", {}, ui::notice_art(notice))
        .add<ui::Button>(
            "ok_btn", {0, 127},
            ui::ButtonDesign{.caption = "OK", .size = {160, 48}, .frames = ui::frames::primary()});
}

} // namespace

ResultDisplay::ResultDisplay()
    : Clip(blank_frame), win_position_text_(ui::add_text(*this, "win_position_text", stage::centred(120, 110),
                                                         ui::value_style(92, ui::gold_ink())))
{
    stage::Node& badge = decorate({}, {0, hub_radius - 18});
    // What the disc shows follows from the frame alone, and the frame number is the multiplier.
    // Frame 6 is no multiplier, so the badge is asked for 1 there.
    set_pose([this, &badge](int frame) {
        const bool blank = frame == blank_frame;
        set_art(blank ? stage::Art{} : result_disc_art());
        badge.set_art(bonus_badge_art(blank ? 1 : frame, 44));
    });
    goto_and_stop(blank_frame);
}

void ResultDisplay::display(int number, int bonus)
{
    // `bonus` must be from 1 to highest_bonus, since it is used directly as the frame; one more
    // would select the blank frame and show the number without its disc.
    goto_and_stop(bonus);
    win_position_text_.set_text(QString::number(number));
    show();
}

void ResultDisplay::dismiss()
{
    // The frame stays where it was. That does no harm to the next result, because display() sets
    // the frame and the text before it shows the node again.
    win_position_text_.clear();
    hide();
}

// The texts are added to youwon_, so youwon_ has to stay declared before them in the class.
WinPanel::WinPanel(int bonus)
    : Pop(waiting_frames, {0, 40}),
      youwon_(body().add("s2wpro_timer_youwon", {}, win_card_art(spin_timer_navy))),
      youwon_txt_(ui::add_text(youwon_, "youwon_txt", {-200, 14, 130, 44}, ui::value_style(27))),
      totwon_txt_(
          ui::add_text(youwon_, "totwon_txt", {16, 14, 188, 44}, ui::value_style(38, ui::palette::win)))
{
    set_pointer_transparent(false);
    // The multiplier is painted once, for the life of the panel. show_amounts() does not check it,
    // so the caller picks the panel whose bonus matches: 90.00 and 270.00 belong on the panel with
    // × 3.
    youwon_.decorate({win_card, [bonus](QPainter& painter) {
                          stage::draw_text(painter, {-200, -6, 130, 18}, "BASE WIN", ui::caption_style(12));
                          stage::draw_text(painter, {16, -6, 188, 18}, "TOTAL WIN", ui::caption_style(12));
                          stage::draw_text(painter, {-68, 14, 82, 44}, QStringLiteral("× %1 =").arg(bonus),
                                           ui::value_style(27, ui::gold_ink()));
                      }});
}

void WinPanel::show_amounts(double base_win, double total_win)
{
    youwon_txt_.set_text(net::two_decimals(base_win));
    totwon_txt_.set_text(net::two_decimals(total_win));
}

TimePanel::TimePanel()
    : Node(time_panel_art()),
      fortune_time_txt_(
          ui::add_text(*this, "fortune_time_txt", time_box.adjusted(236, 4, -12, -4), ui::value_style(40))),
      masktop_(add("s2w_timer_masktop", time_bar.topLeft(),
                   stage::Art{QRectF({}, time_bar.size()), [](QPainter& painter) {
                                  painter.fillRect(QRectF({}, time_bar.size()), Qt::white);
                              }}))
{
    // The bright strip is drawn in the panel's own coordinates and stays put; only masktop_ moves.
    // The mask is drawn from its own origin, so its x is the left edge of what remains visible.
    add("s2w_timer_mask", {}, stage::Art{time_bar, [](QPainter& painter) { draw_time_cells(painter, 1); }})
        .set_mask(masktop_);
    // Starts with an empty bar until the first real time arrives.
    show_time(0);
}

void TimePanel::show_time(int seconds_left)
{
    // Zero is not urgent, so the text goes back to ivory once the time has run out.
    const bool urgent = seconds_left > 0 && seconds_left <= last_chance_mark;
    fortune_time_txt_.set_text("00 : " + net::padded(seconds_left, 2));
    fortune_time_txt_.set_colour(urgent ? ui::palette::warning : ui::palette::ivory);
    // The mask slides right by 5 points for each second gone, hiding cells from the left. With 10
    // seconds left it is at 965 + 5 * 30 = 1115, which leaves just the last ten cells; at 0 it is
    // at 1165, past the bar. seconds_left is expected within 0 to round_length.
    masktop_.set_x(time_bar.left() + points_per_second * (round_length - seconds_left));
}

ConnectingSign::ConnectingSign() : Node(ui::ribbon_art({560, 84})), spinner_(add<ui::Spinner>({}, {-130, 0}))
{
    decorate(ui::label_art({-92, -30, 260, 60}, "Connecting…", ui::title_style(36, ui::align_left)));
    spinner_.play();
}

void ConnectingSign::dismiss()
{
    // Only the constructor starts the spinner, so showing the node again after this would show it
    // standing still.
    spinner_.stop();
    hide();
}

// Members are initialised in the order in which the struct declares them, which is therefore the
// order in which the nodes join `root`. ok_btn is made inside insufficient_balance and has to stay
// after it.
SpinTimerView::SpinTimerView(stage::Node& root, const session::GameSummary& summary)
    : table(root, table_design()), wheel(root.add<WheelView>({}, wheel_centre, wheel_design())),
      result(root.add<ResultDisplay>("s2wpro_timer_inner_wheel_position", wheel_centre)),
      points_panel(root.add({}, {}, points_panel_art())), time(root.add<TimePanel>({})),
      s2w_connect(root.add<ConnectingSign>("s2w_connect", notice_centre)), win_panels(add_win_panels(root)),
      place_chips_pop(add_banner(root, "s2w_pop_plc_chips", "Place Your Chips", ui::palette::green)),
      last_chance_pop(add_banner(root, "s2w_timer_pop_lst", "Last Chance", ui::palette::dark_gold)),
      no_more_bets_pop(add_banner(root, "s2w_pop_nomre_chips", "No More Bets", ui::palette::red)),
      insufficient_balance(
          root.add<ui::Pop>("insufficient_balance", wheel_centre, waiting_frames, QPointF(0, 40))),
      ok_btn(furnish_balance_pop(insufficient_balance)),
      info_window(root.add<SpinInfoWindow>("spin2win_infowindow", {}, summary)),
      game_unavailable(root.add<ui::Overlay>("game_unavailable", {}, ui::notice::game_unavailable())),
      network_error(root.add<ui::Overlay>("network_error", {}, ui::notice::network_error()))
{
    // The credit figure of this screen joins the table's list of credit texts and is not kept as a
    // member of its own.
    table.credit_texts.push_back(&ui::add_text(points_panel, "s2wproTimerBalance_txt",
                                               value_of(points_column),
                                               ui::value_style(27, ui::palette::gold, ui::align_left)));
}

} // namespace quelmarin::games::wheel_card_race
