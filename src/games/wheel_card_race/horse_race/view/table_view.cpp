/*
 * Builds the betting screen and offers small setters through which stakes, winners, credit and
 * time are shown. What never changes, such as the panorama, its title and the clock's inlay, is
 * painted into the cloth, and live nodes are laid over it using the same rectangles. `TableView`
 * creates the parts from back to front, so the order of construction decides what covers what.
 * Cards and panels take the values they are given and turn them into frames, texts and visibility;
 * they hold no rules of the game.
 */
#include "games/wheel_card_race/horse_race/view/table_view.h"

#include "games/wheel_card_race/spin_table/table_view.h"
#include "net/numbers.h"
#include "ui/paint.h"

namespace quelmarin::games::wheel_card_race::horse_race {
namespace {

constexpr double gap = 10;
constexpr int columns = horse_count / 2;
// Five cards of 206 with gaps of 10 make 1070, and two rows of 218 make 446: exactly `cards_area`.
// Change one of these sizes and the others must follow.
constexpr QRectF card{0, 0, 206, 218};
constexpr QRectF card_picture{7, 46, 192, 122};
constexpr QRectF card_well{7, 174, 192, 37};

// The four areas form a grid with gutters of 12: 18 + 1070 + 12 is the left edge of the right
// column, and 81 + 112 + 12 the top of the lower row.
constexpr QRectF panorama{18, 81, 1070, 112};
constexpr QRectF cards_area{18, 205, 1070, 446};
constexpr QRectF clock_box{1100, 81, 248, 112};
constexpr QRectF history_box{1100, 205, 248, 446};

/// What all ten cards share, drawn once for all of them.
stage::Art card_art()
{
    // The bounds grow by the reach of the shadow, which falls outside the card. One fixed key will
    // do, as the picture depends on nothing that differs between horses.
    return {ui::grown(card, ui::shadow_reach(4)),
            [](QPainter& painter) {
                ui::draw_shadow(painter, card, 12, 4);
                ui::draw_panel(painter, card, 12);
                ui::draw_well(painter, card_well, 8);
            },
            "horse card"};
}

stage::Art horse_art(int horse)
{
    return {card, [horse](QPainter& painter) {
                draw_number_plate(painter, horse, {7, 7, 40, 33});
                stage::draw_text(painter, {56, 7, 142, 33}, nameArray[horse],
                                 ui::title_style(22, ui::align_left));
                draw_portrait_card(painter, horse, card_picture);
            }};
}

stage::Art empty_marks_art()
{
    return ui::label_art(card_well, "NO BET", ui::caption_style(12));
}

stage::Art cloth_art()
{
    stage::Art art = ui::table_art(turf, ui::table_area);
    // Keeps the table's own `draw` in the lambda and paints on top of it.
    art.draw = [draw_cloth = art.draw](QPainter& painter) {
        draw_cloth(painter);
        ui::draw_shadow(painter, panorama, 12, 4);
        ui::draw_inlay(painter, clock_box, 12);
        painter.save();
        QPainterPath window;
        // The clip lies 1 inside the panorama, so that its edge hides under the gold frame.
        // `restore` has to come before the frame and the texts, or they would be clipped as well.
        window.addRoundedRect(ui::grown(panorama, -1), 12, 12);
        painter.setClipPath(window);
        draw_panorama(painter, panorama);
        // Darkens the left of the picture behind the words. Over a width of 1070 the shade is full
        // up to about x = 275 and gone by about 532.
        QLinearGradient shade(panorama.topLeft(), panorama.topRight());
        shade.setStops(
            {{0.24, ui::faded(ui::palette::night, 0.93)}, {0.48, ui::faded(ui::palette::night, 0)}});
        painter.fillRect(panorama, shade);
        painter.restore();
        ui::draw_gold_frame(painter, panorama, 12, 2.5);
        stage::draw_text(painter, {42, 100, 320, 48}, "Pick the Winner", ui::title_style(34, ui::align_left));
        stage::draw_text(painter, {43, 148, 320, 22}, "UP TO " + net::plain(maxvalue) + " POINTS A HORSE",
                         ui::caption_style(13, ui::align_left));
    };
    return art;
}

std::vector<BetBox*> add_boxes(stage::Node& table)
{
    std::vector<BetBox*> boxes;
    for (int horse = 0; horse < horse_count; ++horse) {
        const int row = horse / columns;
        // `%` and `*` bind alike from the left, so this is the column times the pitch. With five
        // columns, horse 7 is in row 1, column 2, at an offset of (432, 228).
        const QPointF offset{horse % columns * (card.width() + gap), row * (card.height() + gap)};
        boxes.push_back(
            &table.add<BetBox>("bet" + QString::number(horse), cards_area.topLeft() + offset, horse));
    }
    return boxes;
}

stage::Art in_progress_art()
{
    return {cards_area, [](QPainter& painter) {
                const QPointF middle = cards_area.center();
                ui::fill_box(painter, cards_area, 11,
                             ui::vertical_brush(ui::palette::slate, ui::palette::night));
                ui::draw_gold_frame(painter, cards_area, 12);
                // The window lies 54 above the middle, which leaves room for two lines of text
                // below. `GameInProgress` sets its horse 66 below the middle, just inside the foot
                // of this window.
                const QRectF window = stage::centred(620, 286).translated(middle - QPointF(0, 54));
                draw_backdrop(painter, window);
                ui::draw_gold_frame(painter, window, 8);
                stage::draw_text(painter, stage::centred(600, 56).translated(middle + QPointF(0, 132)),
                                 "Race in Progress", ui::title_style(42));
                stage::draw_text(painter, stage::centred(600, 30).translated(middle + QPointF(0, 180)),
                                 "Betting opens with the next race.", ui::message_style(19));
            }};
}

ui::Button& add_bar_button(ui::BottomBar& bar, const QString& name, const QString& caption,
                           double width = 112)
{
    // Each call reserves its own space in the bar, so the order of the calls sets the order of the
    // buttons.
    return add_table_button(bar, name, bar.reserve(width), {.caption = caption});
}

} // namespace

// The parts are stacked in the order of the members: horse, marks, chip, amount. The amount's
// field starts 44 into the well to leave room for the chip, centred at 22.
BetBox::BetBox(int horse)
    : Clip(2), horse_(decorate(horse_art(horse))), marks_(decorate({})),
      chip_(decorate({}, {card_well.left() + 22, card_well.center().y() - 1})),
      bet_txt_(ui::add_text(*this, "bet_txt", card_well.adjusted(44, 0, -12, 0),
                            ui::value_style(25, ui::palette::gold, ui::align_right)))
{
    set_art(card_art());
    // Only the card itself takes the pointer, not the shadow around it.
    set_hit_area(card);
    // Without this the amount would catch clicks meant for the card beneath.
    bet_txt_.set_pointer_transparent(true);
    set_pose([this](int frame) {
        marks_.set_art(frame == 1 ? empty_marks_art() : ui::glow_art(ui::grown(card, -1), 11));
        chip_.set_visible(frame == 2);
    });
}

// Zero or less counts as no bet: frame 1 brings back the "NO BET" label and hides the chip, so the
// chip's old art can stay. The chip takes the stake cut to a whole number, while the text gets it
// as it is.
void BetBox::set_stake(double stake)
{
    const bool staked = stake > 0;
    goto_and_stop(staked ? 2 : 1);
    bet_txt_.set_text(staked ? net::plain(stake) : QString());
    if (staked)
        chip_.set_art(ui::blank_chip_art(static_cast<int>(stake), 15.0));
}

// `rows_` runs from newest to oldest. Row 0 sits outside the scroll pane and so stays in view; the
// others go into the pane.
HistoryPanel::HistoryPanel() : Node(ui::panel_art(history_box, 12))
{
    constexpr QRectF inside = history_box.adjusted(12, 36, -12, -10);
    constexpr QSizeF newest{inside.width(), 46};
    constexpr QSizeF older{inside.width(), 34.5};
    decorate(ui::label_art({history_box.topLeft(), QSizeF(history_box.width(), 40)}, "LAST WINNERS",
                           ui::caption_style(13)));

    rows_.push_back(&add<HorseRow>("row0", inside.topLeft(), newest));
    rows_[0]->decorate({{{}, newest}, [=](QPainter& painter) {
                            ui::draw_gold_frame(painter, {{}, newest}, 8);
                        }});

    // The newest row and its gap take 52 of the 400 inside, which leaves 348, or ten older rows of
    // 34.5.
    const QRectF list = inside.adjusted(0, newest.height() + 6, 0, 0);
    auto& pane = add<stage::ScrollPane>("scrlpane", list.topLeft(), list.size());
    stage::Node& results = pane.content().add("results");
    for (int row = 1; row < history_length; ++row)
        rows_.push_back(
            &results.add<HorseRow>("row" + QString::number(row), {0, (row - 1) * older.height()}, older));
    // Must follow the loop, since the rows are added after the pane was made.
    pane.refresh();
}

void HistoryPanel::display(std::span<const std::optional<int>> winners)
{
    // Reads the winners backwards: of three, row 0 gets index 2 and row 2 gets index 0. Rows
    // beyond the list are emptied, and the test on `row` also keeps the unsigned subtraction from
    // wrapping. If there are more winners than rows, the oldest are left out.
    for (std::size_t row = 0; row < rows_.size(); ++row)
        rows_[row]->set_horse(row < winners.size() ? winners[winners.size() - 1 - row] : std::nullopt);
}

GameInProgress::GameInProgress() : Node(in_progress_art())
{
    constexpr double scale = 1.05;
    stage::Node& horseRide = add("horseRide", cards_area.center() + QPointF(0, 66));
    horseRide.decorate(ground_shadow_art(scale));
    // Horse and rider are separate clips with hit areas of their own. The rider comes second, so
    // he lies over the horse.
    for (const auto& [name, figure] : {std::pair{"horse", Figure::horse}, {"man", Figure::rider}}) {
        figures_.push_back(&horseRide.add<Stride>(
            name, {}, [figure = figure](int pose) { return figure_art(figure, 0, pose, scale); }));
        figures_.back()->set_hit_area(figure_bounds(figure, scale));
    }
    hide();
}

void GameInProgress::present()
{
    show();
    for (stage::Clip* figure : figures_)
        figure->play();
}

// Rewinding both figures lets horse and rider start together at the next `present`.
void GameInProgress::dismiss()
{
    hide();
    for (stage::Clip* figure : figures_)
        figure->goto_and_stop(1);
}

// Members are initialised in the order of the header, and several depend on it. `corner` is
// reserved before the bar's buttons, and `rack` asks for the free centre once all of them have
// their space. `race` comes after the table and both bars and so covers them, while `close_btn2`
// comes after `race` and stays within reach. The overlays come last, to lie over everything else.
// The dial spans x from 1251 to 1339, right of the balance, which ends at 1242.
TableView::TableView(stage::Node& root, stage::Clock& clock, const session::GameSummary& summary)
    : table(root.add({}, {}, cloth_art())), boxes(add_boxes(table)),
      his_pannel(table.add<HistoryPanel>("hrse_his_pannel")),
      balance_txt1(ui::add_readout(table, "hrse_balance_txt1", {1110, 112, 132, 50}, "POINTS LEFT",
                                   ui::palette::gold)),
      dial(table.add<ui::CountdownDial>(
          {}, {1295, clock_box.center().y()},
          ui::DialDesign{.text_name = "hrse_time_txt", .seconds = round_length, .radius = 44})),
      gameinProgress(table.add<GameInProgress>("hrse_gameinProgress")),
      top_bar(root.add<ui::TopBar>({}, {}, "Horse Race")), close_btn(top_bar.add_home("hrse_close_btn")),
      close_btn1(top_bar.add_button("hrse_close_btn1", ui::icon_button(ui::icon::exit))),
      info_btn(top_bar.add_button("hrse_info_btn", ui::icon_button(ui::icon::info))),
      player_credit_txt(top_bar.add_readout("player_credit_txt", "BALANCE", 178, ui::palette::gold)),
      totalWon_txt(top_bar.add_readout("hrse_totalWon_txt", "WON", 150, ui::palette::win)),
      totalPlay_txt(top_bar.add_readout("hrse_totalPlay_txt", "TOTAL BET", 150)),
      player_name_txt(top_bar.add_readout("player_name_txt", "PLAYER", 280)),
      bottom_bar(root.add<ui::BottomBar>({})), state_txt(bottom_bar.add_message("state_txt", 310)),
      corner(bottom_bar.reserve(76)), double_btn(add_bar_button(bottom_bar, "hrse_double_btn", "DOUBLE")),
      clear_btn(add_bar_button(bottom_bar, "hrse_clear_btn", "CLEAR")),
      previous_btn(add_bar_button(bottom_bar, "hrse_previous_btn", "PREVIOUS", 132)),
      rack(root.add<ui::ChipRack>({}, bottom_bar.free_centre(),
                                  ui::RackDesign{.values = {chip_values.begin(), chip_values.end()},
                                                 .prefix = "hrse_coin",
                                                 .pitch = {76, 76}})),
      race(root, clock),
      close_btn2(root.add<ui::Button>(
          "hrse_close_btn2", {corner.right() - ui::icon_button_size.width() / 2, corner.center().y()},
          ui::icon_button(ui::icon::exit))),
      status_bar_mc(root.add<MessageStrip>("status_bar_mc", {720, panorama.center().y()})),
      infowindow(root.add<InfoWindow>("hrse_infowindow", {}, summary)),
      game_unavailable(root.add<ui::Overlay>("hrse_game_unavailable", {}, ui::notice::game_unavailable())),
      network_error(root.add<ui::Overlay>("hrse_network_error", {}, ui::notice::network_error()))
{
}

// The credit stands both in the top bar and beside the clock, so both are set here to keep them
// equal.
void TableView::show_credit(double player_credit) const
{
    for (stage::TextField* text : {&player_credit_txt, &balance_txt1})
        text->set_text(net::two_decimals(player_credit));
}

// The dial and its text are set separately; the text is padded to two digits, as in 07.
void TableView::show_time(int seconds_left) const
{
    dial.set_seconds_left(seconds_left);
    dial.text().set_text(net::padded(seconds_left, 2));
}

} // namespace quelmarin::games::wheel_card_race::horse_race
