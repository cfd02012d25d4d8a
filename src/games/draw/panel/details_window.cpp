/*
 * Shows the stakes of one ticket as rows of token, position, stake and win. show_details appends
 * to the rows already there, so clear() has to come before the next ticket. The window starts
 * hidden, is shown once its rows are in, and its close button just hides it.
 */
#include "games/draw/panel/details_window.h"

#include "games/draw/view/figures.h"
#include "net/numbers.h"
#include "ui/paint.h"

namespace quelmarin::games::draw {
namespace {

/// Clear of the page's buttons and of the middle of its rows, which stay in use.
constexpr QRectF window_box{838, 234, 488, 452};
// This comes to 462 by 372. Less the heading of 30, six whole rows of 50 fit, and the rest are
// reached by scrolling.
constexpr QRectF list_box = window_box.adjusted(18, 64, -8, -16);
constexpr double row_pitch = 50;

const Column position_column{"POSITION", 66, 100, ui::align_left};
const Column play_column{"PLAYED", 170, 120, ui::align_right};
const Column won_column{"WON", 300, 132, ui::align_right};

} // namespace

DetailsWindow::DetailsWindow(const Skin& skin)
    : Node(ui::panel_art(window_box)), skin_(skin),
      list_(*this, list_box, row_pitch, {position_column, play_column, won_column})
{
    hide();
    set_hit_area(window_box);
    decorate(ui::label_art({window_box.topLeft() + QPointF(24, 12), QSizeF(300, 48)}, "Ticket Details",
                           ui::title_style(26, ui::align_left)));
    add<ui::Button>("close_btn", window_box.topRight() + QPointF(-38, 36), ui::icon_button(ui::icon::close))
        .on_press = [this] { hide(); };
}

void DetailsWindow::show_details(const TicketDetails& details)
{
    for (int position = 0; position < position_count; ++position) {
        if (details.stakes[position] == 0)
            continue;
        // Positions count from 0 and are shown from 1: a win_number of 4 marks the row that reads
        // 5. A winning position without an amount stays unmarked.
        const bool won = details.win_number == position && details.win_amount > 0;
        stage::Node& row = list_.add_row("item_info_details", list_.row_art(won));
        row.decorate(token_art(skin_, position, 19), {32, 23});
        list_.add_cell(row, "txt_bet_position", position_column, QString::number(position + 1), 19);
        list_.add_cell(row, "txt_play", play_column, net::plain(details.stakes[position]), 19);
        list_.add_cell(row, "txt_won", won_column, won ? net::plain(details.win_amount) : QString(), 19)
            .set_colour(ui::palette::win);
    }
    list_.refresh();
    show();
}

} // namespace quelmarin::games::draw
