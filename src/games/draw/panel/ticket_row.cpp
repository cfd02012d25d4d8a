/*
 * Builds one row of the ticket list from a history entry. The columns defined here give both the
 * headings and the cells their places, so the two stay aligned. Most texts are shown as they
 * arrive, while the result, the status colour and the split of the two times are worked out here.
 * Selection is shown by a base clip with two frames behind the texts.
 */
#include "games/draw/panel/ticket_row.h"

#include "games/draw/view/switches.h"
#include "net/numbers.h"
#include "ui/paint.h"

namespace quelmarin::games::draw {
namespace {

// Ids of twelve figures read on one line at the size of the amounts beside them.
const Column ticket_id{"TICKET", 16, 146, ui::align_left};
// Left edges are fixed by hand with gaps of 6 or 8, so widening a column means moving those to its
// right. The last one ends at 1270, within the list's width of 1286.
const Column game_id{"DRAW", 170, 136, ui::align_left};
const Column start_point{"START POINTS", 314, 112, ui::align_right};
const Column played{"PLAYED", 432, 80, ui::align_right};
const Column won{"WON", 518, 84, ui::align_right};
const Column end{"END", 608, 84, ui::align_right};
const Column end_point{"END POINTS", 698, 112, ui::align_right};
const Column status{"STATUS", 818, 116};
const Column result{"RESULT", 940, 88};
const Column drawn{"DRAW TIME", 1036, 114};
const Column bought{"TICKET TIME", 1156, 114};

// Matches the service's words exactly, capitals included; another status gets the ivory of plain
// text. QColor takes these plain RGB numbers as opaque.
QColor colour_of(const QString& ticket_status)
{
    if (ticket_status == "PENDING")
        return 0x0066ff;
    if (ticket_status == "NO WIN")
        return 0xffcc66;
    if (ticket_status == "DONE")
        return 0x00cc00;
    if (ticket_status == "CANCELLED")
        return 0xff0000;
    return ui::palette::ivory;
}

// The position is counted from 1 on screen: win number 4 with bonus 3 gives "5 - 3X", and with
// bonus 1 "5 - N". A ticket without a win number has an empty cell.
QString result_of(const TicketHistoryEntry& ticket)
{
    if (!ticket.win_number)
        return {};
    return QString::number(*ticket.win_number + 1) + " - " +
           (ticket.bonus > 1 ? net::plain(ticket.bonus) + 'X' : QString("N"));
}

} // namespace

std::vector<Column> TicketRow::columns()
{
    return {ticket_id, game_id, start_point, played, won, end, end_point, status, result, drawn, bought};
}

TicketRow::TicketRow(const ItemList& list, const TicketHistoryEntry& ticket)
    : id_(ticket.coupon_code), base_(add<stage::Clip>("base", {}, 2))
{
    // Runs again when the frame changes, with frame 2 for the selected look. It holds the list by
    // reference, so the list must outlive its rows.
    base_.set_pose([this, &list](int frame) { base_.set_art(list.row_art(frame == 2)); });
    list.add_cell(*this, "txt_ticket_id", ticket_id, ticket.coupon_code);
    list.add_cell(*this, "txt_game_id", game_id, ticket.play_count);
    list.add_cell(*this, "txt_start_point", start_point, ticket.credit_before_play);
    list.add_cell(*this, "txt_played", played, ticket.play_amount);
    list.add_cell(*this, "txt_won", won, ticket.win_amount);
    list.add_cell(*this, "txt_end", end, ticket.coupon_profit);
    list.add_cell(*this, "txt_end_point", end_point, ticket.credit_after_claim);
    list.add_cell(*this, "txt_status", status, ticket.status)
        .set_style(ui::value_style(17, colour_of(ticket.status)));
    list.add_cell(*this, "txt_result", result, result_of(ticket));
    add_moment("txt_draw", drawn, ticket.coupon_time);
    add_moment("txt_ticket", bought, ticket.coupon_buy_time);
}

void TicketRow::set_selected(bool selected)
{
    set_on(base_, selected);
}

// Splits a text such as "05/03/2031 09:15:00 PM" by position: ten characters of date, one skipped,
// then up to eleven of time. If the text ends after the date, mid() gives an empty time. The two
// parts stand one above the other, from 4 to 22 and from 22 to 42.
void TicketRow::add_moment(const QString& stem, const Column& column, const QString& date_and_time)
{
    ui::add_text(*this, stem + "_date", {column.left, 4, column.width, 18},
                 {.size = 13, .ink = ui::palette::caption, .whole = true}, date_and_time.left(10));
    ui::add_text(*this, stem + "_time", {column.left, 22, column.width, 20},
                 {.size = 15, .ink = ui::palette::ivory, .whole = true}, date_and_time.mid(11, 11));
}

} // namespace quelmarin::games::draw
