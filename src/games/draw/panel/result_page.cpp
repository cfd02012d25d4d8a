/*
 * Lists the draws of one day beside the legend of positions. Opening the page and pressing VIEW
 * run the same load, which empties the list, sends the text of the date box to the service and
 * turns the entries of the answer into rows.
 */
#include "games/draw/panel/result_page.h"

#include "games/draw/view/figures.h"
#include "games/draw/view/switches.h"
#include "net/numbers.h"

namespace quelmarin::games::draw {
namespace {

constexpr double row_pitch = 53;
const Column time_column{"DRAW TIME", 28, 380, ui::align_left};
const Column result_column{"RESULT", 520, 200, ui::align_left};
constexpr QPointF token_place{484, 24.5};

} // namespace

ResultPage::ResultPage(PageContext context)
    : context_(std::move(context)),
      day_(*this, {"DAY", "select_date", "rsltCalendar"}, page_box.topLeft(), context_.today),
      btn_view_(add_page_button(*this, "btn_view", "VIEW",
                                page_box.topLeft() + QPointF(DateBox::width + 16, 0), 104, ui::Look::lit)),
      list_(*this, beside_legend, row_pitch, {time_column, result_column})
{
    decorate(legend_art(context_.skin));
    btn_view_.on_press = [this] { view_result_fn(); };
}

void ResultPage::open()
{
    set_on(btn_view_, true);
    view_result_fn();
}

void ResultPage::view_result_fn()
{
    context_.set_busy(true);
    list_.clear();
    context_.removeCalendars_fn();
    context_.api.view_result_fn(day_.text.text(), [this](const std::optional<DayResults>& results) {
        // Released ahead of the early return, or a request without results would leave the panel
        // busy.
        context_.set_busy(false);
        if (!results)
            return;
        for (const ResultEntry& entry : results->data)
            add_row(entry);
        // Reached only with an answer, so a failed request is not shown as a day without draws.
        list_.refresh("No draws on this day");
    });
}

void ResultPage::add_row(const ResultEntry& entry)
{
    const bool multiplied = entry.bonus > 1;
    // Positions count from 0 in the data and from 1 on screen: number 4 with bonus 2 reads "5 -
    // 2X", and with bonus 1 just "5". Without a number the text is empty, whatever the bonus.
    const QString result = entry.number ? QString::number(*entry.number + 1) +
                                              (multiplied ? " - " + net::plain(entry.bonus) + 'X' : QString())
                                        : QString();

    stage::Node& row = list_.add_row("item_result_s2w", list_.row_art());
    // A position that the board does not have has no picture.
    if (entry.number && *entry.number >= 0 && *entry.number < position_count)
        row.decorate(token_art(context_.skin, *entry.number, 21), token_place);
    list_.add_cell(row, "draw_time", time_column, entry.result_time, 19);
    list_.add_cell(row, "draw_result", result_column, result, 21)
        .set_colour(multiplied ? ui::palette::gold : ui::palette::ivory);
}

} // namespace quelmarin::games::draw
