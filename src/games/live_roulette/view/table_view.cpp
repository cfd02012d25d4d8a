/*
 * Builds the scene that the tables share and offers the few calls that change its readouts. Wheel,
 * board, history and result panel are children of `table`, while the bars, windows and notices
 * hang on the root beside it. Helpers above the constructor make the art and the buttons; the
 * initialisers place them. The edition decides on names, spacing and two optional buttons: live
 * tables get `refresh`, the others get `Spin_btn`, and the pointer to the one left out is null.
 * The rest of the game reaches the public members directly.
 */
#include "games/live_roulette/view/table_view.h"

#include "games/live_roulette/rules/positions.h"
#include "net/numbers.h"
#include "ui/paint.h"

#include <cmath>

namespace quelmarin::games::live_roulette {

namespace {

constexpr double wheel_scale = 0.94;
constexpr QRectF result_panel{28, 544, 472, 104};
constexpr QRectF result_number_box{240, 550, 248, 54};
// Starts at 604, where result_number_box ends (550 + 54), so that the two together make one box
// for the placeholder.
constexpr QRectF win_line_box{240, 604, 248, 36};
constexpr QPointF result_wheel_centre{134, 596};
constexpr double history_y = 113;
constexpr QRectF minimum_notice_box = stage::centred(740, 56);
/// Over the board, so that no coin hides the ball.
constexpr QRectF shower{560, 150, 770, 490};

constexpr double message_width = 300;
constexpr double chip_radius = 26;
// The chip marker is parked here when no chip is marked.
constexpr QPointF off_screen{-500, -500};

constexpr QColor red_number{255, 0, 0};
constexpr QColor zero_number{0, 204, 0};
constexpr QColor black_number{255, 255, 0};

stage::Art result_panel_art()
{
    // The bounds are grown because the frame's stroke reaches beyond the panel's edge.
    return {ui::grown(result_panel, 2), [](QPainter& painter) {
                ui::draw_well(painter, result_panel, 14);
                ui::draw_gold_frame(painter, result_panel, 14, 1.5);
                // The result wheel covers this from the first spin on.
                const QRectF window = ResultWheelView::box.translated(result_wheel_centre);
                stage::draw_text(painter, window, "WINNING NUMBER", ui::caption_style(13));
                // A thin divider between the result wheel and the texts. The window ends at x =
                // 232, the line stands at 234, and the text boxes begin at 240.
                painter.fillRect(QRectF(window.right() + 2, window.top() + 10, 1, window.height() - 20),
                                 ui::palette::edge);
            }};
}

stage::Art no_result_art()
{
    return ui::label_art(result_number_box.united(win_line_box), "– –",
                         ui::value_style(40, ui::faded(ui::palette::ivory, 0.3)));
}

stage::Node& add_table(stage::Node& root, const QColor& cloth)
{
    stage::Node& table = root.add({}, {}, ui::table_art(cloth, ui::table_area));
    // The panel goes on before the table has children, so that the result wheel and the texts lie
    // over it.
    table.decorate(result_panel_art());
    return table;
}

stage::Art chip_marker_art()
{
    // The ring has to clear the chip: 26 + 4.5 = 30.5, and with a stroke of 3 its inner edge lies
    // at 29. The pointer above it reaches up to 42.5, within the bounds of 44.5.
    constexpr double radius = chip_radius + 4.5;
    return {ui::disc(radius + 14), [](QPainter& painter) {
                ui::draw_ring(painter, radius, ui::faded(ui::palette::gold, 0.22), 7);
                ui::draw_ring(painter, radius, ui::gold_ink(), 3);
                painter.setBrush(ui::palette::pale_gold);
                painter.drawPolygon(QPolygonF({{-8, -radius - 12}, {8, -radius - 12}, {0, -radius - 1}}));
            }};
}

/// Lies over the history, where it hides neither a bet nor the ball.
stage::Art minimum_notice_art(const Edition& edition)
{
    // One figure, the minimum of a line, speaks for all the bets that the sentence names. It holds
    // as long as their terms share that minimum.
    const QString text =
        QStringLiteral("The minimum bet on %1 is %2")
            .arg(edition.live() ? "lines, outside bets and the racetrack" : "lines and outside bets")
            .arg(terms_of(roulette::BetKind::line).minValue);
    const QRectF box = minimum_notice_box;
    stage::Art art = ui::panel_art(box);
    // The panel's draw is copied into the capture before art.draw is replaced, so the new function
    // can call it first and put icons and text on top. The text is inset by 60 on both sides to
    // stay clear of the icons.
    art.draw = [=, draw_panel = art.draw](QPainter& painter) {
        draw_panel(painter);
        ui::draw_icon(painter, ui::icon::warning, {box.left() + 18, -14, 28, 28}, ui::gold_ink());
        stage::draw_text(painter, box.adjusted(60, 0, -60, 0), text, ui::message_style(20));
        ui::draw_icon(painter, ui::icon::close, {box.right() - 40, -11, 22, 22});
    };
    return art;
}

/// Fainter than a dimmed button, which may lie on top of it.
void make_faint(ui::Button& copy)
{
    copy.set_dimmed(true);
    copy.set_opacity(0.55);
    // The copy does nothing when tapped, so it must not take the pointer from what lies there.
    copy.set_pointer_transparent(true);
}

/// A button that is hidden while it cannot act, over a faint copy that keeps its place.
ui::Button& add_hiding_button(stage::Node& parent, const QString& name, QPointF centre,
                              const ui::ButtonDesign& design)
{
    // The copy gets plain frames whatever the design has, so that a primary button such as SPIN
    // leaves no bright shape behind. It is added first, to lie below, and without a name, so that
    // the name belongs to the real button.
    ui::ButtonDesign faint = design;
    faint.frames = ui::frames::plain();
    make_faint(parent.add<ui::Button>({}, centre, faint));
    return parent.add<ui::Button>(name, centre, design);
}

ui::Button& add_action(ui::BottomBar& bar, const QString& name, ui::ButtonDesign design)
{
    // Each call reserves the next place along the bar, so the order of the calls is the order of
    // the buttons.
    ui::Button& button = add_hiding_button(bar, name, bar.reserve(design.size.width()).center(), design);
    // At entry there is nothing to act on, and the faint copy alone is seen.
    button.hide();
    return button;
}

ui::ButtonDesign action(const QString& caption, ui::Icon icon)
{
    return {.caption = caption, .icon = icon, .size{78, 68}, .text_size = 13};
}

ui::ButtonDesign spin_design()
{
    return {.caption = "SPIN", .size{128, 68}, .frames = ui::frames::primary(), .text_size = 24};
}

ui::Button& add_home(ui::TopBar& bar)
{
    // The bar's own button makes the room, and stays behind as the faint copy.
    ui::Button& place = bar.add_home({});
    make_faint(place);
    // Added after the copy and at its position, so that it covers it exactly.
    return bar.add<ui::Button>("home_btn", place.position(), ui::icon_button(ui::icon::home));
}

ui::Button& add_refresh(ui::TopBar& bar, const QString& name)
{
    // Unlike the actions of the bottom bar, this button is not hidden here.
    return add_hiding_button(bar, name, bar.reserve(ui::icon_button_size.width()).center(),
                             ui::icon_button(ui::icon::refresh));
}

std::vector<ui::ChipButton*> add_chip_buttons(ui::BottomBar& bar, const Edition& edition)
{
    const double pitch = edition.live() ? 76 : 64;
    // Centres the row: the first chip stands (count - 1) / 2 pitches left of the middle. Five
    // chips at a pitch of 64 would stand at -128, -64, 0, 64 and 128. Subtracting -2 sets them 2
    // lower.
    const QPointF first = bar.free_centre() - QPointF(pitch * (chip_values.size() - 1) / 2, -2);
    std::vector<ui::ChipButton*> buttons;
    for (int index = 0; const int value : chip_values) {
        // Live tables name the chips coin01, coin11, coin12 and so on; the others name them coin0,
        // coin1, coin2. The index follows chip_values, so a new order there also changes which
        // name goes with which value.
        const QString live_number = index == 0 ? "01" : QString::number(10 + index);
        buttons.push_back(
            &bar.add<ui::ChipButton>("coin" + (edition.live() ? live_number : QString::number(index)),
                                     first + QPointF(pitch * index, 0), value, chip_radius));
        ++index;
    }
    return buttons;
}

} // namespace

// The initialisers run in the order of declaration, and many use an earlier member: the buttons
// need their bar, and the chips ask for its free centre after the action buttons have reserved
// their places. Moving a member in the header can therefore break the layout or use a reference
// that is not yet bound.
TableView::TableView(stage::Node& root, const Edition& edition)
    : table(add_table(root, edition.cloth)), wheel(table.add<WheelView>("wheel", wheel_centre, edition.wood)),
      wheel2(table.add<ResultWheelView>("wheel2", result_wheel_centre, edition.wood)),
      winval_timer_txt(ui::add_text(table, "winval_timer_txt", result_number_box, ui::value_style(48))),
      Total_won_txt(ui::add_text(table, "Total_won_txt", win_line_box, ui::value_style(24, Qt::white))),
      hist_pan(
          table.add<HistoryStrip>(edition.named("hist_pan"), {edition.live() ? 628.0 : 668.0, history_y})),
      board(table.add<BoardView>({})), tip(table.add("tip", {}, result_marker_art())),

      top_bar(root.add<ui::TopBar>({}, {}, edition.title)), home_btn(add_home(top_bar)),
      gamerules(top_bar.add_button("gamerules", ui::icon_button(ui::icon::help))),
      refresh(edition.live() ? &add_refresh(top_bar, edition.named("refresh")) : nullptr),
      player_credit_txt(top_bar.add_readout("player_credit_txt", "BALANCE", 190, ui::palette::gold)),
      totalBets_text(top_bar.add_readout("totalBets_text", "TOTAL BET", 150)),
      player_name_txt(top_bar.add_readout("player_name_txt", "PLAYER", 220)),
      hand_id(ui::shown_whole(top_bar.add_readout("hand_id", "GAME ID", 190))),

      bottom_bar(root.add<ui::BottomBar>({})),
      Spin_btn(edition.live() ? nullptr : &add_action(bottom_bar, edition.named("Spin_btn"), spin_design())),
      rebet_btn(add_action(bottom_bar, edition.named("rebet_btn"), action("REBET", ui::icon::repeat))),
      doubleUp_btn(add_action(bottom_bar, edition.named("doubleUp_btn"), action("DOUBLE", ui::icon::coins))),
      clearAllBet_btn(
          add_action(bottom_bar, edition.named("clearAllBet_btn"), action("CLEAR", ui::icon::trash))),
      remove_btn(add_action(bottom_bar, edition.named("remove_btn"), action("ERASE", ui::icon::eraser))),
      chip_buttons(add_chip_buttons(bottom_bar, edition)),

      lifted_chips(root.add({})), coins(table.add<ui::CoinShower>({}, shower.center(), shower.size())),
      msg_minimum(root.add(edition.minimum_notice, {edition.live() ? 890.0 : 944.0, history_y},
                           minimum_notice_art(edition))),
      rules(root.add<RulesWindow>("rules", {}, edition)),
      gameunavailable(root.add<ui::Overlay>("gameunavailable", {}, ui::notice::game_unavailable())),
      roulette_networkerror(root.add<ui::Overlay>("roulette_networkerror", {}, ui::notice::network_error())),

      info_txt_(bottom_bar.add_message("info_txt", message_width)),
      prompt_(bottom_bar.add_message({}, message_width)),
      arrw_(bottom_bar.add("arrw", {}, chip_marker_art())), no_result_(table.decorate(no_result_art()))
{
    wheel.set_scale(wheel_scale);
    info_txt_.set_colour(ui::palette::warning);
    // Both pictures lie around something that can be tapped, a number or a chip, and must let the
    // pointer through.
    for (stage::Node* picture : {&tip, &arrw_})
        picture->set_pointer_transparent(true);
    tip.hide();
    // The close icon is only drawn, so the whole panel takes the tap.
    msg_minimum.set_hit_area(minimum_notice_box);
    msg_minimum.hide();
}

void TableView::show_info(const QString& text)
{
    info_txt_.set_text(text);
    // The prompt keeps its text while hidden, and show_prompt may change it meanwhile. An empty
    // text here brings back the latest one.
    prompt_.set_visible(text.isEmpty());
}

void TableView::show_credit(double credit)
{
    // Taking 10 off 10.1 leaves noise in the last bits, which is no part of the balance.
    constexpr double millionths = 1e6;
    // Rounds to six decimals: 10.1 - 10 gives 0.0999999999999996, which becomes 100000 millionths
    // and is shown as 0.1.
    player_credit_txt.set_text(net::plain(std::round(credit * millionths) / millionths));
}

void TableView::mark_chip(double value)
{
    const auto marked = std::ranges::find(chip_buttons, value, &ui::ChipButton::value);
    // Any value that matches no chip exactly counts as erasing, not just 0.
    const bool erasing = marked == chip_buttons.end();
    arrw_.set_position(erasing ? off_screen : (*marked)->position());
    remove_btn.set_lit(erasing);
}

void TableView::show_result_number(int number)
{
    const bool red = roulette::colour_of(number) == roulette::Colour::red;
    // Zero is tested first, so its colour does not depend on what colour_of says of it. What is
    // neither zero nor red gets black_number, which is a yellow.
    winval_timer_txt.set_colour(number == 0 ? zero_number : red ? red_number : black_number);
    winval_timer_txt.set_text(QString::number(number));
    no_result_.hide();
}

void TableView::clear_result_number()
{
    // Brings back the placeholder, which also covers the box of the win line. Total_won_txt itself
    // is not touched here.
    winval_timer_txt.clear();
    no_result_.show();
}

} // namespace quelmarin::games::live_roulette
