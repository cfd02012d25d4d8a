#pragma once

#include "games/draw/panel/parts.h"

namespace quelmarin::games::draw {

/// The account's figures between two dates.
class ReportPage : public stage::Node {
public:
    /// `on_message` hears what the page tells the player.
    ReportPage(PageContext context, On<QString> on_message);

    void open();
    void remove_calendars() { dates_.remove_calendars(); }

private:
    void acess_info_report_fn();
    void findReport_here();
    void completed_report_fn(const AccountReport& report);
    void say(const QString& text);

    PageContext context_;
    On<QString> on_message_;
    PeriodBoxes dates_;
    ui::Button& btn_view_;
    ui::Button& btn_print_; ///< The client does not print.
    stage::TextField& info_txt_;
    stage::Node& datas_;
    stage::TextField& txt_name_;
    std::vector<stage::TextField*> figures_; ///< One for each line of the statement.
};

} // namespace quelmarin::games::draw
