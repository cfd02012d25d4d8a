#pragma once

#include "games/draw/draw_ticket_api.h"
#include "stage/input_field.h"
#include "stage/scroll_pane.h"
#include "ui/button.h"
#include "ui/date_picker/date_range_picker.h"

/// What the pages of the info panel are made of. All is placed in stage points.
namespace quelmarin::games::draw {

/// The room below the tabs.
inline constexpr QRectF page_box{40, 176, 1286, 568};
inline constexpr double control_height = 48;
/// The result and rules pages have the legend on the left, and this for their text.
inline constexpr QRectF beside_legend{560, page_box.top(), page_box.right() - 560, page_box.height()};

/// What a page may use of the panel and the game around it.
struct PageContext {
    session::global& sfs_global;
    const Skin& skin;
    DrawTicketApi& api;
    QDate today;
    std::function<void(bool)> set_busy;
    stage::Action removeCalendars_fn;
};

/// On frame 2 it is active.
ui::Button& add_page_button(stage::Node& page, const QString& name, const QString& caption, QPointF top_left,
                            double width, ui::Look active = ui::Look::rest);
stage::TextField& add_message_line(stage::Node& page, const QRectF& box);

/// The twelve positions with their numbers and names.
stage::Art legend_art(const Skin& skin);

/// A captioned date text, DD/MM/YYYY, that follows the picker beside it.
class DateBox {
public:
    static constexpr double width = 252;

    struct Names {
        QString caption;
        QString text;
        QString picker;
    };

    DateBox(stage::Node& page, const Names& names, QPointF top_left, QDate today);
    DateBox(const DateBox&) = delete;
    DateBox& operator=(const DateBox&) = delete;

    stage::InputField& text;
    ui::DateRangePicker& picker;

private:
    void copy_date();
};

/// The first and the last day, at the top left of a page.
struct PeriodBoxes {
    static constexpr double right = page_box.left() + 2 * DateBox::width + 16;

    PeriodBoxes(stage::Node& page, QDate today);

    Period period() const { return {from.text.text(), to.text.text()}; }
    void remove_calendars();

    DateBox from;
    DateBox to;
};

struct Column {
    QString heading;
    double left; ///< Within a row.
    double width;
    Qt::Alignment align = Qt::AlignCenter;
};

/// A row of headings over rows that scroll.
class ItemList {
public:
    ItemList(stage::Node& parent, const QRectF& box, double row_pitch, const std::vector<Column>& columns);

    /// Places the row below the others; `refresh` after the last.
    template <class Row = stage::Node, class... Arguments>
    Row& add_row(const QString& symbol, Arguments&&... arguments)
    {
        const double top = static_cast<double>(rows_.children().size()) * row_pitch_;
        return rows_.add<Row>(symbol, {0, top}, std::forward<Arguments>(arguments)...);
    }
    /// With no rows, it says `if_empty` in their place.
    void refresh(const QString& if_empty = {});
    void clear();

    stage::Art row_art(bool selected = false) const;
    /// Adds the text of one column to a row.
    stage::TextField& add_cell(stage::Node& row, const QString& name, const Column& column,
                               const QString& text, double size = 17) const;

private:
    double row_pitch_;
    double row_width_;
    stage::ScrollPane& scrlpane_;
    stage::Node& rows_;
    stage::TextField& empty_note_;
};

} // namespace quelmarin::games::draw
