/*
 * Lays out the figures and the small print that the table and the wheel panel both show, and keeps
 * the two copies equal. TwinTexts gives its texts the same horizontal places under either parent.
 * Totals holds the references of both sets and sends the shared figures through write(), which
 * sets one text in two fields.
 */
#include "games/wheel_card_race/double_chance/view/totals.h"

#include "ui/paint.h"
#include "ui/table.h"

namespace quelmarin::games::double_chance {
namespace {

stage::TextField& add_figure(stage::Node& parent, const QString& name, double left, double width,
                             const QString& caption, const QColor& ink)
{
    return ui::add_readout(parent, name, {left, 9, width, 49}, caption, ink);
}

stage::TextField& add_small_print(stage::Node& parent, const QString& name, double left, double width,
                                  double y, Qt::Alignment align)
{
    return ui::add_text(parent, name, {left, y, width, 22},
                        {.size = 14, .ink = ui::faded(ui::palette::ivory, 0.8), .align = align});
}

} // namespace

// The figures run from 802 to 948, 958 to 1104 and 1114 to 1292, with 10 between them; the small
// print below has gaps of 8.
TwinTexts::TwinTexts(stage::Node& parent, const QString& balance_name, double line_y)
    : balance(add_figure(parent, balance_name, 1114, 178, "BALANCE", ui::palette::gold)),
      total_win(add_figure(parent, "double_total_win_txt", 958, 146, "WON", ui::palette::win)),
      total_bet(add_figure(parent, "double_totalBet_txt", 802, 146, "TOTAL BET", ui::palette::ivory)),
      player(add_small_print(parent, "player_txt", 802, 176, line_y, ui::align_left)),
      unique_id(ui::shown_whole(add_small_print(parent, "unique_id_txt", 986, 164, line_y, Qt::AlignCenter))),
      date(add_small_print(parent, "dbl_cur_date", 1158, 192, line_y, ui::align_right))
{
}

void Totals::show_balance(double credit)
{
    write(table_.balance, panel_.balance, net::two_decimals(credit));
    // This readout has no twin on the panel, so it is set beside write().
    points_left_.set_text(net::two_decimals(credit));
}

void Totals::show_game_id(qint64 game_count)
{
    write(table_.unique_id, panel_.unique_id, "Game ID: " + net::plain(game_count));
}

void Totals::show_date(const QDateTime& now)
{
    // AP switches hh to the twelve-hour clock: 14:07:09 reads 02:07:09 PM.
    write(table_.date, panel_.date, now.toString("d-M-yyyy  hh:mm:ss AP"));
}

void Totals::write(stage::TextField& one, stage::TextField& other, const QString& text)
{
    one.set_text(text);
    other.set_text(text);
}

} // namespace quelmarin::games::double_chance
