/*
 * Supplies the building parts of the panel's pages: buttons, message line, legend, date boxes and
 * a scrolling list. A DateBox copies its picker's date into a text field in the form the requests
 * cut up again. An ItemList is filled from outside: the caller adds a row with row_art, fills it
 * through add_cell, and calls refresh once the rows are in. Headings and cells use the same Column
 * values, which keeps them in line.
 */
#include "games/draw/panel/parts.h"

#include "games/draw/view/figures.h"
#include "ui/paint.h"
#include "ui/windows.h"

namespace quelmarin::games::draw {
namespace {

constexpr double date_caption_width = 50;
constexpr double date_text_width = 148;
// The length of DD/MM/YYYY, the form that the requests expect.
constexpr int date_length = 10;

constexpr double heading_height = 30;
constexpr double scroll_bar_room = 14;
constexpr double row_gap = 4;

} // namespace

ui::Button& add_page_button(stage::Node& page, const QString& name, const QString& caption, QPointF top_left,
                            double width, ui::Look active)
{
    // Callers give the top left corner, but a button is placed by its centre: at x 100 with a
    // width of 150 it goes to 175.
    const QRectF box(top_left, QSizeF(width, control_height));
    return page.add<ui::Button>(name, box.center(),
                                ui::ButtonDesign{.caption = caption,
                                                 .size = box.size(),
                                                 .frames = ui::frames::two(ui::Look::dimmed, active),
                                                 .caption_name = "txt",
                                                 .text_size = 15});
}

stage::TextField& add_message_line(stage::Node& page, const QRectF& box)
{
    return ui::add_text(page, "info_txt", box, ui::value_style(19, ui::palette::gold));
}

stage::Art legend_art(const Skin& skin)
{
    // Four columns give twelve positions three rows. Position 6 falls in column 2 of row 1, with
    // its centre at 69 + 236 = 305 across and 78 + 158 = 236 down, measured from the box's corner.
    constexpr QRectF box{page_box.left(), 244, 492, 500};
    return {box, [&skin, box](QPainter& painter) {
                constexpr int columns = 4;
                constexpr double radius = 47;
                ui::draw_well(painter, box);
                for (int position = 0; position < position_count; ++position) {
                    // Each token is drawn around the origin. Without save and restore the shifts
                    // would add up from one position to the next.
                    painter.save();
                    painter.translate(box.topLeft() + QPoint(69 + 118 * (position % columns),
                                                             78 + 158 * (position / columns)));
                    token_art(skin, position, radius).draw(painter);
                    draw_number(painter, skin, position, {-36, -36}, 15);
                    stage::draw_text(painter, {-56, radius + 8, 112, 22}, figure_name(skin, position),
                                     ui::caption_style(13));
                    painter.restore();
                }
            }};
}

// The picker's button is a square at the right end of the box. The callbacks hold this, so a
// DateBox has to stay where it was built.
DateBox::DateBox(stage::Node& page, const Names& names, QPointF top_left, QDate today)
    : text(ui::add_input(page, names.text,
                         QRectF(date_caption_width, 0, date_text_width, control_height).translated(top_left),
                         {}, 18)),
      picker(page.add<ui::DateRangePicker>(names.picker, top_left + QPointF(width - control_height, 0), today,
                                           ui::DateRangePicker::touch_zoom))
{
    page.decorate(ui::label_art({top_left, QSizeF(date_caption_width - 8, control_height)}, names.caption,
                                ui::caption_style(12, ui::align_right)));
    text.set_max_length(date_length);
    picker.set_startDate(today);
    // Both events copy the date, so a choice overwrites whatever was typed. The copy runs one way:
    // typed text does not move the picker.
    picker.on_dateRangeChange = picker.on_apply = [this] { copy_date(); };
    copy_date();
}

void DateBox::copy_date()
{
    // The day lands at 0, the month at 3 and the year at 6, where wire_date cuts. Changing this
    // pattern means changing that function too.
    text.set_text(picker.startDate().toString("dd/MM/yyyy"));
}

PeriodBoxes::PeriodBoxes(stage::Node& page, QDate today)
    : from(page, {"FROM", "fromDate", "rprtFrmCalendar"}, page_box.topLeft(), today),
      to(page, {"TO", "toDate", "rprtToCalendar"}, page_box.topLeft() + QPointF(DateBox::width, 0), today)
{
}

void PeriodBoxes::remove_calendars()
{
    from.picker.RemoveCalendar();
    to.picker.RemoveCalendar();
}

// The rows live in the pane's content, below the heading, and are 14 narrower than the box to
// leave room for the scroll bar. A box 462 wide gives rows of 448.
ItemList::ItemList(stage::Node& parent, const QRectF& box, double row_pitch,
                   const std::vector<Column>& columns)
    : row_pitch_(row_pitch), row_width_(box.width() - scroll_bar_room),
      scrlpane_(parent.add<stage::ScrollPane>("scrlpane", box.topLeft() + QPointF(0, heading_height),
                                              box.size() - QSizeF(0, heading_height))),
      rows_(scrlpane_.content().add("Item_List")),
      empty_note_(ui::add_text(parent, {}, stage::centred(box.width(), 40).translated(box.center()),
                               {.size = 20, .ink = ui::palette::caption}))
{
    // The note lies over the scroll pane, so it has to let presses and drags through to the rows.
    empty_note_.set_pointer_transparent(true);
    // The columns are copied into the painter, since it runs long after the constructor's argument
    // may be gone.
    parent.decorate({QRectF(0, 0, box.width(), heading_height),
                     [columns](QPainter& painter) {
                         for (const Column& column : columns)
                             stage::draw_text(painter, {column.left, 0, column.width, heading_height},
                                              column.heading, ui::caption_style(12, column.align));
                     }},
                    box.topLeft());
}

// Has to follow any change to the rows: it brings the pane up to date and shows the note just
// while there are none.
void ItemList::refresh(const QString& if_empty)
{
    scrlpane_.refresh();
    empty_note_.set_text(rows_.children().empty() ? if_empty : QString());
}

void ItemList::clear()
{
    rows_.remove_children();
    refresh();
}

stage::Art ItemList::row_art(bool selected) const
{
    // The gap is taken from the row's own height: at a pitch of 50 the box is 46 high, and 4 stay
    // free below it.
    const QRectF box(0, 0, row_width_, row_pitch_ - row_gap);
    return {box,
            [box, selected](QPainter& painter) {
                constexpr double radius = 9;
                ui::fill_box(painter, box, radius, selected ? QColor(0x2a2210) : ui::palette::well);
                ui::outline_box(painter, box, radius, selected ? ui::palette::gold : QColor(0x232a35),
                                selected ? 2.5 : 1);
            },
            ui::art_key("list row", int{selected})};
}

stage::TextField& ItemList::add_cell(stage::Node& row, const QString& name, const Column& column,
                                     const QString& text, double size) const
{
    // The cells hold the service's values: times, ids and amounts as it writes them.
    return ui::add_text(row, name, {column.left, 0, column.width, row_pitch_ - row_gap},
                        {.size = size, .ink = ui::palette::ivory, .align = column.align, .whole = true},
                        text);
}

} // namespace quelmarin::games::draw
