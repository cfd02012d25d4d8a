/*
 * Shows one month as a grid of day cells and keeps the chosen date. Arrows and selections both go
 * through show_month(), which asks month_grid() for the days and gives each cell its content and
 * its tap handler. A tap selects the day, redraws the month and then calls `on_change`. The
 * selected date and the committed one are separate, so the owner can go back to the latter.
 */
#include "ui/date_picker/calendar.h"

#include "ui/icons.h"
#include "ui/paint.h"

#include <QLocale>

namespace quelmarin::ui {
namespace {

constexpr QRectF cell_box{0, 0, 20, 20};
// Leaves 1 between cells. Seven columns end at 12 + 7 * 21 - 1 = 158, so the grid has a margin of
// 12 on both sides of the 170.
constexpr double cell_pitch = 21;
constexpr QPointF grid_corner{12, 51};
constexpr double header_height = 34;
constexpr double arrow_reach = 37;

constexpr QColor orange{255, 165, 0};
constexpr QColor pale_orange{253, 236, 209};

stage::Art cell_art(const QColor& fill, bool today)
{
    return {cell_box,
            [=](QPainter& painter) {
                painter.fillRect(cell_box, fill);
                if (today)
                    outline_box(painter, cell_box, 0, QColor(Qt::red));
            },
            art_key("day", fill.rgba(), int{today})};
}

stage::Art week_days_art()
{
    const QRectF row(grid_corner.x(), header_height, week_length * cell_pitch, 14);
    return {row, [row](QPainter& painter) {
                // The week starts on Sunday, and the columns of month_grid() must agree with that.
                const QString letters = "SMTWTFS";
                for (int column = 0; column < week_length; ++column) {
                    const QRectF box(row.x() + column * cell_pitch, row.y(), cell_box.width(), row.height());
                    stage::draw_text(painter, box, letters[column], value_style(10, palette::dark_gold));
                }
            }};
}

} // namespace

Cell::Cell() : text_(add_text(*this, "txt", cell_box, {.size = 10.5, .ink = QColor(Qt::black)}))
{
    // A tap between two days must not be lost.
    set_hit_area(grown(cell_box, (cell_pitch - cell_box.width()) / 2));
    on_over = [this] {
        hovered_ = true;
        restyle();
    };
    on_out = [this] {
        hovered_ = false;
        restyle();
    };
}

void Cell::show_day(const DayCell& day)
{
    day_ = day;
    text_.set_text(day.day > 0 ? QString::number(day.day) : QString());
    restyle();
}

void Cell::restyle()
{
    QColor fill = day_.fill == DayCell::Fill::range ? pale_orange : QColor(Qt::white);
    // Hover looks the same as selected, and both beat the range's colour. Blank cells do not react
    // to the pointer.
    if (day_.fill == DayCell::Fill::selected || (hovered_ && day_.day > 0))
        fill = orange;
    set_art(cell_art(fill, day_.today));
}

Calendar::Calendar(QDate today)
    : today_(today), selected_(today), committed_(today),
      title_(add_text(*this, "title", {30, 2, width - 60, header_height - 2},
                      value_style(12.5, QColor(Qt::black))))
{
    add_header();
    for (int i = 0; i < month_cell_count; ++i) {
        // Cell 9 falls in column 2 of row 1, at (12 + 42, 51 + 21) = (54, 72).
        const QPointF place = grid_corner + QPoint(i % week_length, i / week_length) * cell_pitch;
        cells_[i] = &add<Cell>("cell_" + QString::number(i), place);
    }
    // Comes last because it writes to the title and to all the cells.
    show_month(today);
}

void Calendar::set_selectedDate(QDate date)
{
    selected_ = date;
    show_month(date);
}

void Calendar::add_header()
{
    const auto add_arrow = [this](const QString& name, Icon icon, double x, int months) {
        stage::Node& arrow = add(name, {x, header_height / 2 + 1}, icon_art(icon, 16, palette::black));
        arrow.set_hit_area(stage::centred(arrow_reach, arrow_reach));
        // Browsing leaves the selection alone. Counting from the first of the month means no month
        // is too short for the day: a step from January lands on 1 February.
        arrow.on_click = [this, months] { show_month(shown_month_.addMonths(months)); };
    };
    decorate(week_days_art());
    add_arrow("left_arrow", icon::left, arrow_reach / 2, -1);
    add_arrow("right_arrow", icon::right, width - arrow_reach / 2, 1);
}

void Calendar::show_month(QDate any_day)
{
    shown_month_ = {any_day.year(), any_day.month(), 1};
    // The C locale keeps the month's name in English whatever the user's settings.
    title_.set_text(QLocale::c().toString(shown_month_, "MMMM yyyy"));

    const auto days = month_grid(shown_month_, selected_, today_);
    for (int i = 0; i < month_cell_count; ++i) {
        cells_[i]->show_day(days[i]);
        // A cell that had a day last month may be blank now and must not keep the old tap.
        cells_[i]->on_click = nullptr;
        if (days[i].day > 0)
            cells_[i]->on_click = [this, day = days[i]] { tap(day); };
    }
}

void Calendar::tap(const DayCell& cell)
{
    // Tapping the selected day again is no change, so `on_change` stays silent.
    if (cell.fill == DayCell::Fill::selected)
        return;
    // The shown month starts on day 1, so day 15 is 14 days on.
    set_selectedDate(shown_month_.addDays(cell.day - 1));
    if (on_change)
        on_change();
}

} // namespace quelmarin::ui
