#pragma once

#include "ui/date_picker/calendar.h"

namespace quelmarin::ui {

struct CalendarEvent {
    std::vector<QDate> selectedDateRange; ///< Holds the one selected date.
};

/// A calendar icon, from its top left corner, that opens a popup for choosing one date. A tap on a day
/// selects it at once; Apply commits the selection and Close returns to the committed date.
class DateRangePicker : public stage::Node {
public:
    /// Makes each day as large as a finger needs.
    static constexpr double touch_zoom = 1.75;

    /// `zoom` enlarges the popup as a whole.
    explicit DateRangePicker(QDate today, double zoom = 1);

    QDate startDate() const { return calendar1_.selectedDate(); }
    /// Selects and commits, without an event. A null date is ignored.
    void set_startDate(QDate date);
    /// Closes the popup and leaves the selection as it is.
    void RemoveCalendar();

    QString dateFormat = "D/M/Y";
    /// Anything but "DOWN" opens the popup above the icon.
    QString Dir = "DOWN";

    stage::Handler<CalendarEvent> on_dateRangeChange, on_apply;
    stage::Action on_close;

private:
    void add_buttons();
    void toggle_popup();
    void write_field();
    void send(const stage::Handler<CalendarEvent>& handler);
    void apply();
    void close();

    double zoom_;
    stage::Node& startField_;
    stage::TextField& field_text_;
    /// While open it is a child of the picker's parent, so that it lies over the picker's neighbours.
    stage::Node& c_holder_;
    Calendar& calendar1_;
};

} // namespace quelmarin::ui
