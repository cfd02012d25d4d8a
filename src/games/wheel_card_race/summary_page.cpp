/*
 * Draws a table of played rounds with fixed heads above, a scrolling list in the middle and a row
 * of totals below. The heads, the rows and the totals take their cells from the same four columns
 * and the same row width, which keeps them aligned. The constructor sets up the frame and the
 * empty cells; fill then replaces the rows, adds up the totals and refreshes the scroll pane.
 */
#include "games/wheel_card_race/summary_page.h"

#include "net/numbers.h"
#include "ui/paint.h"

#include <cmath>

namespace quelmarin::games::wheel_card_race {
namespace {

constexpr double head_height = 34;
constexpr double foot_height = 48;
constexpr double foot_gap = 8;
constexpr double bar_room = 16;
constexpr double text_size = 18;

// One column, placed by shares so that it fits a row of any width: in a row 1000 wide, the serial
// cell runs from 25 to 120.
struct Column {
    const char* head;
    double from; ///< As shares of a row's width.
    double to;
    Qt::Alignment align;

    QRectF cell(const QRectF& row) const
    {
        return {row.left() + from * row.width(), row.top(), (to - from) * row.width(), row.height()};
    }
};

constexpr Column serial_column{"NO.", 0.025, 0.12, ui::align_left};
constexpr Column id_column{"GAME ID", 0.14, 0.5, ui::align_left};
constexpr Column bet_column{"PLAYED", 0.52, 0.73, ui::align_right};
constexpr Column won_column{"WON", 0.75, 0.975, ui::align_right};

QRectF foot_row(QSizeF page)
{
    // Leaves bar_room free on the right, as the list rows do. With the full page width, the totals
    // would drift out of line with the amounts above them.
    return {0, page.height() - foot_height, page.width() - bar_room, foot_height};
}

stage::Art page_art(QSizeF size)
{
    return {QRectF({}, size), [size](QPainter& painter) {
                const QRectF foot = foot_row(size);
                const QRectF head(0, 0, foot.width(), head_height);
                for (const Column& column : {serial_column, id_column, bet_column, won_column})
                    stage::draw_text(painter, column.cell(head), column.head,
                                     ui::caption_style(13, column.align));
                ui::draw_well(painter, foot);
                // The label may use the serial and id cells together, since the totals row fills
                // neither.
                stage::draw_text(painter, serial_column.cell(foot).united(id_column.cell(foot)), "TOTAL",
                                 ui::caption_style(14, ui::align_left));
            }};
}

stage::Art row_art(const QRectF& row, bool shaded)
{
    // Rows of the same size and shade get the same key, so anything else that the drawing comes to
    // depend on belongs in the key too.
    return {row,
            [=](QPainter& painter) {
                ui::fill_box(painter, row.adjusted(0, 1, 0, -1), 7,
                             ui::faded(Qt::white, shaded ? 0.07 : 0.025));
            },
            ui::art_key("summary row", row.width(), row.height(), shaded)};
}

stage::TextField& add_cell(stage::Node& parent, const QString& name, const Column& column, const QRectF& row,
                           const QColor& ink, const QString& text = {})
{
    return ui::add_text(parent, name, column.cell(row), ui::value_style(text_size, ink, column.align), text);
}

} // namespace

// The pane gets what the head, the gap and the foot leave over, 34 + 8 + 48 = 90 in all. On a page
// 500 high it is 410 high and ends at 444, and the foot starts at 452.
SummaryPage::SummaryPage(QSizeF size, const SummaryDesign& design)
    : Node(page_art(size)), design_(design), row_width_(size.width() - bar_room),
      empty_note_(decorate(
          ui::label_art(stage::centred(row_width_, 30), "NO ROUNDS PLAYED YET", ui::caption_style(15)),
          {row_width_ / 2, size.height() / 2})),
      historyscrlpane_(add<stage::ScrollPane>("historyscrlpane", {0, head_height},
                                              size - QSizeF(0, head_height + foot_gap + foot_height))),
      list_(historyscrlpane_.content().add(design.list)),
      ttbtTxt_(add_cell(*this, "ttbtTxt", bet_column, foot_row(size), ui::palette::gold)),
      ttwnTxt_(add_cell(*this, "ttwnTxt", won_column, foot_row(size), ui::palette::win))
{
}

void SummaryPage::fill(const session::GameSummary& summary)
{
    list_.remove_children();
    double total_bet = 0;
    double total_won = 0;
    int index = 0;
    for (const session::SummaryEntry& entry : summary) {
        add_row(index++, entry);
        total_bet += entry.bet;
        total_won += entry.won;
    }
    historyscrlpane_.refresh();
    empty_note_.set_visible(summary.empty());
    // Stakes are shown as summed, while wins are rounded to hundredths, so that 0.1 + 0.2 appears
    // as 0.3.
    ttbtTxt_.set_text(net::plain(total_bet));
    // Fractional wins leave binary dust in their sum.
    ttwnTxt_.set_text(net::plain(std::round(total_won * 100) / 100));
}

// The totals and the empty note keep their last state, because only fill sets them.
void SummaryPage::remove_rows()
{
    list_.remove_children();
    historyscrlpane_.refresh();
}

// The index counts from 0 and sets the place, the shade and the serial number: with a pitch of 40,
// index 2 stands at 80, is shaded more strongly and reads 3.
void SummaryPage::add_row(int index, const session::SummaryEntry& entry)
{
    using namespace ui::palette;
    const QRectF box(0, 0, row_width_, design_.pitch);
    stage::Node& row = list_.add(design_.row, {0, design_.pitch * index}, row_art(box, index % 2 == 0));
    add_cell(row, design_.serial_txt, serial_column, box, caption, QString::number(index + 1));
    add_cell(row, design_.id_txt, id_column, box, ivory, entry.id);
    add_cell(row, design_.bet_txt, bet_column, box, ivory, net::plain(entry.bet));
    add_cell(row, design_.won_txt, won_column, box, entry.won > 0 ? win : caption, net::plain(entry.won));
}

} // namespace quelmarin::games::wheel_card_race
