#pragma once

#include <QDate>

#include <array>

namespace quelmarin::ui {

inline constexpr int week_length = 7;
inline constexpr int month_cell_count = 6 * week_length;

struct DayCell {
    enum class Fill {
        plain,
        range, ///< After the selected day, up to today.
        selected,
    };

    int day = 0; ///< 0 leaves the cell blank.
    Fill fill = Fill::plain;
    bool today = false;
};

/// The month that holds `shown`, in weeks that start on Sunday.
std::array<DayCell, month_cell_count> month_grid(QDate shown, QDate selected, QDate today);

/// `pattern` with its steps "D", "M" and "Y" filled in, unpadded: "D/M/Y" gives "5/3/2026".
QString format_date(QDate date, const QString& pattern);

} // namespace quelmarin::ui
