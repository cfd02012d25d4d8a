/*
 * Lays one month out as a flat grid of day cells and writes dates as text, both from the arguments
 * alone.
 */
#include "ui/date_picker/month_grid.h"

#include <QStringList>

namespace quelmarin::ui {

std::array<DayCell, month_cell_count> month_grid(QDate shown, QDate selected, QDate today)
{
    const QDate first(shown.year(), shown.month(), 1);
    // Qt counts Monday as 1 and Sunday as 7, so the remainder makes Sunday column 0. With at most
    // 6 blanks and 31 days the last index is 36, well within the 42 cells.
    const int blanks = first.dayOfWeek() % week_length;

    std::array<DayCell, month_cell_count> cells;
    for (int offset = 0; offset < first.daysInMonth(); ++offset) {
        const QDate date = first.addDays(offset);
        DayCell& cell = cells[blanks + offset];
        cell = {.day = date.day(), .today = date == today};
        if (date == selected)
            cell.fill = DayCell::Fill::selected;
        else if (date > selected && date <= today)
            cell.fill = DayCell::Fill::range;
    }
    return cells;
}

QString format_date(QDate date, const QString& pattern)
{
    QStringList steps = pattern.split('/');
    for (QString& step : steps) {
        // Only a whole step is replaced, so "DD" stays as written.
        if (step == "D")
            step = QString::number(date.day());
        else if (step == "M")
            step = QString::number(date.month());
        else if (step == "Y")
            step = QString::number(date.year());
    }
    return steps.join('/');
}

} // namespace quelmarin::ui
