#pragma once

#include "stage/clock.h"
#include "stage/text.h"
#include "ui/date_picker/month_grid.h"

namespace quelmarin::ui {

/// One day square of a calendar.
class Cell : public stage::Node {
public:
    Cell();

    void show_day(const DayCell& day);
    const DayCell& day() const { return day_; }

private:
    void restyle();

    stage::TextField& text_;
    DayCell day_;
    bool hovered_ = false;
};

/// A month of days under its title and two arrows, from its top left corner.
class Calendar : public stage::Node {
public:
    static constexpr double width = 170;

    explicit Calendar(QDate today);

    QDate selectedDate() const { return selected_; }
    /// Also shows that month, but commits nothing and tells nobody.
    void set_selectedDate(QDate date);

    QDate backbupDate() const { return committed_; }
    void apply() { committed_ = selected_; }

    /// After each tap that changes the selection.
    stage::Action on_change;

private:
    void add_header();
    void show_month(QDate any_day);
    void tap(const DayCell& cell);

    QDate today_;
    QDate selected_;
    QDate committed_;
    QDate shown_month_; ///< Its first day.
    stage::TextField& title_;
    std::array<Cell*, month_cell_count> cells_{};
};

} // namespace quelmarin::ui
