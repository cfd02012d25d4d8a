#pragma once

#include "games/draw/panel/report_page.h"
#include "games/draw/panel/result_page.h"
#include "games/draw/panel/rules_page.h"
#include "games/draw/panel/ticket_page.h"

namespace quelmarin::games::draw {

/// Five tabs and their four pages, over all of the game but its top bar.
class DrawGameInfoPanel {
public:
    DrawGameInfoPanel(session::Visit& visit, const Skin& skin, DrawTicketApi& api, TicketHandlers game);
    DrawGameInfoPanel(const DrawGameInfoPanel&) = delete;
    DrawGameInfoPanel& operator=(const DrawGameInfoPanel&) = delete;

    /// The only way in.
    void display_info_gamehistory_fn() { display(Tab::history); }
    /// Leaves lists and calendars as they are.
    void hide();
    void allow_cancel(bool allowed) { info_gamehistory_.allow_cancel(allowed); }

private:
    enum class Tab { result, history, rules, report, unclaimed };

    void add_tabs();
    void display(Tab tab);
    void hide_info_popup_fn();
    void removeCalendars_fn();
    void set_busy(bool busy);

    PageContext context_;
    stage::Node& panel_;
    ResultPage& info_result_;
    TicketPage& info_gamehistory_;
    RulesPage& info_rules_;
    ReportPage& info_report_;
    stage::Clip& loader_mc_;
    std::map<Tab, ui::Button*> tabs_;
};

} // namespace quelmarin::games::draw
