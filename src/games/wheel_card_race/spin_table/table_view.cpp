/*
 * Builds the visible table from a TableDesign: cloth, bars, chip rack, history strip, numbers and
 * the two row buttons. The children are made in the constructor's initializers, so the order of
 * the members in the header is the order of building. cell() gives numbers and row buttons one
 * common grid. The view holds no betting logic: others set the handlers and call show_credit() and
 * mark_winner().
 */
#include "games/wheel_card_race/spin_table/table_view.h"

#include "games/wheel_card_race/spin_table/layout.h"
#include "games/wheel_card_race/spin_table/ten_numbers.h"
#include "net/numbers.h"
#include "ui/paint.h"

namespace quelmarin::games::wheel_card_race {
namespace {

constexpr double gap = 8;
// Columns 0 to 4 hold numbers; index 5 is the place of the row's button.
constexpr int columns = ten_numbers::count / 2;

/// The even numbers make the upper row and the odd ones the lower; each row ends in its button.
QRectF cell(int column, int row)
{
    // Cells start 116 + 8 = 124 apart across and 186 + 8 = 194 apart down, so a row button starts
    // 620 from the board's left edge. The intersection cuts off what would pass the edge of the
    // board.
    const QSizeF size = NumberPosition::box.size();
    const QPointF offset{column * (size.width() + gap), row * (size.height() + gap)};
    return QRectF(layout::board.topLeft() + offset, size) & layout::board;
}

ui::Button& add_row_button(stage::Node& root, const QString& name, const QString& caption, int row)
{
    return add_table_button(root, name, cell(columns, row), {.caption = caption, .text_size = 22});
}

ui::Button& add_bar_button(ui::BottomBar& bar, const QString& name, const QString& caption,
                           double width = 112)
{
    // Each call reserves its own room, so the bar is shared out in the order in which the button
    // members are declared. The rack asks for the free centre after that and must stay declared
    // below them.
    return add_table_button(bar, name, bar.reserve(width), {.caption = caption});
}

ui::Button* add_info_button(ui::TopBar& bar, const QString& name)
{
    // Null for a game without an info window, so a user of info_btn has to know that its design
    // names one.
    return name.isEmpty() ? nullptr : &bar.add_button(name, ui::icon_button(ui::icon::info));
}

} // namespace

// `design` is the first member because the initializers after it read this copy.
TableView::TableView(stage::Node& root, const TableDesign& table)
    : design(table), cloth(root.decorate(ui::table_art(design.colour, ui::table_area))),
      top_bar(root.add<ui::TopBar>({}, {}, design.title)),
      close_btn(top_bar.add_home(design.prefix + "close_btn")),
      second_close_btn(top_bar.add_button(design.second_close_name, ui::icon_button(ui::icon::exit))),
      info_btn(add_info_button(top_bar, design.info_name)),
      player_credit_txt(top_bar.add_readout("player_credit_txt", "BALANCE", 178, ui::palette::gold)),
      totalwin_txt(top_bar.add_readout(design.prefix + "totalwin_txt", "WON", 150, ui::palette::win)),
      total_bet_txt(top_bar.add_readout(design.total_bet_name, "TOTAL BET", 140)),
      player_name_txt(top_bar.add_readout("player_name_txt", "PLAYER", 280)),
      bottom_bar(root.add<ui::BottomBar>({})), status_txt(bottom_bar.add_message("status_txt", 330)),
      double_btn(add_bar_button(bottom_bar, design.prefix + "double_btn", "DOUBLE")),
      clear_btn(add_bar_button(bottom_bar, design.prefix + "clear_btn", "CLEAR")),
      previous_btn(add_bar_button(bottom_bar, design.prefix + "previous_btn", "PREVIOUS", 132)),
      rack(root.add<ui::ChipRack>(
          {}, bottom_bar.free_centre(),
          ui::RackDesign{.values = design.chips, .prefix = design.prefix + "coin_", .pitch = {76, 76}})),
      history(root.add<HistoryStrip>(design.history_name, {}, design.marks_newest)),
      even_btn(add_row_button(root, design.prefix + "even_btn", "EVEN", 0)),
      odd_btn(add_row_button(root, design.prefix + "odd_btn", "ODD", 1))
{
    for (int number = 0; number < ten_numbers::count; ++number) {
        // Takes off the box's corner because a position's origin is where its chips stand. Number
        // 7 is in column 3, row 1: its cell starts at (372, 194) on the board and its origin is at
        // (430, 318).
        const QPointF origin = cell(number / 2, number % 2).topLeft() - NumberPosition::box.topLeft();
        // Added in rising order, so the index in `positions` is the number itself; the betting
        // code relies on that.
        positions.push_back(&root.add<NumberPosition>(design.prefix + "bet" + QString::number(number), origin,
                                                      number, design.chip_scale));
    }
}

void TableView::show_credit(double player_credit) const
{
    for (stage::TextField* text : credit_texts)
        text->set_text(net::two_decimals(player_credit));
}

void TableView::mark_winner(std::optional<int> number) const
{
    // An empty optional equals no number, so nullopt puts every halo out. Each call sets all the
    // positions, which also clears the last winner.
    for (int position = 0; position < ten_numbers::count; ++position)
        positions[position]->set_winning(position == number);
}

ui::Button& add_table_button(stage::Node& parent, const QString& name, const QRectF& box,
                             ui::ButtonDesign design)
{
    // The print belongs to the parent, so hiding the button leaves it. It keeps its own copy of
    // the design, as the original is moved into the button below.
    parent.decorate({box, [box, design](QPainter& painter) {
                         ui::draw_inlay(painter, box, design.radius);
                         stage::draw_text(
                             painter, box, design.caption,
                             ui::value_style(design.text_size, ui::faded(ui::palette::gold, 0.2)));
                     }});
    design.size = box.size();
    return parent.add<ui::Button>(name, box.center(), std::move(design));
}

} // namespace quelmarin::games::wheel_card_race
