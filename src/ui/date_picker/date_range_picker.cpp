/*
 * Puts a calendar in a popup that opens from an icon button, with buttons to apply or close. Each
 * tap on a new day updates the field's text and reports the change at once, but the calendar
 * commits the date only on Apply or through set_startDate(). Close goes back to the committed
 * date. While open, the popup lives in the picker's parent; RemoveCalendar() hides it and takes it
 * back.
 */
#include "ui/date_picker/date_range_picker.h"

#include "ui/button.h"
#include "ui/paint.h"

namespace quelmarin::ui {
namespace {

constexpr QRectF popup_box{0, 0, Calendar::width, 215};
constexpr double popup_scale = 1.2;
constexpr QPointF popup_below{0, 50};
// The popup is 215 * 1.2 = 258 high at a zoom of 1, so this lifts it clear by 2.
constexpr QPointF popup_above{0, -260};

constexpr QRectF button_box = stage::centred(80, 23);
/// As much of a finger's size as the popup has room for.
constexpr QRectF button_reach = stage::centred(80, 37);
// The reach of 37 about this line runs from 177.5 to 214.5, just inside the popup's 215.
constexpr double button_row = 196;

stage::Art popup_art()
{
    constexpr double blur = 8;
    constexpr double radius = 5;
    return {grown(popup_box, shadow_reach(blur)), [](QPainter& painter) {
                draw_shadow(painter, popup_box, radius, blur);
                fill_box(painter, popup_box, radius, QColor(Qt::white));
                outline_box(painter, popup_box, radius, palette::dark_gold);
            }};
}

stage::Art apply_art()
{
    return {button_box, [](QPainter& painter) {
                fill_box(painter, button_box, 5, vertical_brush(palette::pale_gold, palette::gold));
                outline_box(painter, button_box, 5, palette::dark_gold);
            }};
}

} // namespace

DateRangePicker::DateRangePicker(QDate today, double zoom)
    : zoom_(zoom), startField_(add("startField")),
      field_text_(add_text(startField_, "txt", {}, {}, "Select Date")),
      c_holder_(add("c_holder", {}, popup_art())), calendar1_(c_holder_.add<Calendar>("calendar1", {}, today))
{
    field_text_.hide();
    const QPointF icon_centre = QRectF({}, icon_button_size).center();
    startField_.add<Button>("icon", icon_centre, icon_button(icon::calendar)).on_click = [this] {
        toggle_popup();
    };

    c_holder_.hide();
    c_holder_.set_scale(popup_scale * zoom_);
    // Leaves the shadow around the popup out of the hit area.
    c_holder_.set_hit_area(popup_box);
    add_buttons();

    calendar1_.on_change = [this] {
        write_field();
        send(on_dateRangeChange);
    };
}

void DateRangePicker::set_startDate(QDate date)
{
    if (!date.isValid())
        return;
    // Committing right away makes this the date that Close returns to. No event is sent.
    calendar1_.set_selectedDate(date);
    write_field();
    calendar1_.apply();
}

void DateRangePicker::RemoveCalendar()
{
    if (!c_holder_.visible())
        return;
    c_holder_.hide();
    c_holder_.move_into(*this);
}

void DateRangePicker::add_buttons()
{
    const auto add_button = [this](const QString& name, const QString& caption, double x,
                                   stage::Art art) -> stage::Node& {
        stage::Node& button = c_holder_.add(name, {x, button_row}, std::move(art));
        button.set_hit_area(button_reach);
        add_text(button, "txt", button_box, value_style(12, palette::black), caption);
        return button;
    };
    // The centres 42 and 123 are 81 apart and each button is 80 wide, so their areas do not
    // overlap.
    add_button("close_button", "Close", 42, {}).on_click = [this] { close(); };
    add_button("apply_button", "Apply", 123, apply_art()).on_click = [this] { apply(); };
}

void DateRangePicker::toggle_popup()
{
    // Closing by the icon neither commits nor restores: a date tapped before stays selected.
    if (c_holder_.visible())
        return RemoveCalendar();
    // The picker must have a parent by now. The popup becomes its sibling, so the position below
    // is in the parent's coordinates. The offset above grows with the zoom because the popup's
    // height does.
    c_holder_.move_into(*parent());
    c_holder_.set_position(position() + (Dir == "DOWN" ? popup_below : popup_above * zoom_));
    c_holder_.show();
}

void DateRangePicker::write_field()
{
    field_text_.set_text(format_date(startDate(), dateFormat));
}

void DateRangePicker::send(const stage::Handler<CalendarEvent>& handler)
{
    CalendarEvent event{{startDate()}};
    handler(event);
}

void DateRangePicker::apply()
{
    // Commits and hides first, so the handler of `on_apply` finds the popup closed.
    calendar1_.apply();
    RemoveCalendar();
    send(on_apply);
}

void DateRangePicker::close()
{
    // Restores the committed date and the field's text before `on_close` runs.
    set_startDate(calendar1_.backbupDate());
    RemoveCalendar();
    if (on_close)
        on_close();
}

} // namespace quelmarin::ui
