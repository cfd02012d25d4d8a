/*
 * Shows one day's draws in a scrolling list that is loaded anew on opening and on VIEW.
 */
#pragma once

#include "games/draw/panel/parts.h"

namespace quelmarin::games::draw {

/// The draws of one day.
class ResultPage : public stage::Node {
public:
    explicit ResultPage(PageContext context);

    void open();
    void clear() { list_.clear(); }
    void remove_calendars() { day_.picker.RemoveCalendar(); }

private:
    void view_result_fn();
    void add_row(const ResultEntry& entry);

    // Declared before day_, which is built from its date.
    PageContext context_;
    DateBox day_;
    ui::Button& btn_view_;
    ItemList list_;
};

} // namespace quelmarin::games::draw
