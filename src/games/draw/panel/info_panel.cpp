/*
 * Lays a panel of tabbed pages over the game and switches between them. The pages share one
 * PageContext, through which they reach the requests, the busy sign and the calendars of their
 * neighbours. A tab press goes to display, which sets what is visible, takes open calendars away
 * and then opens the page. The close button also empties the ticket and result lists, while hide()
 * just puts the panel out of sight.
 */
#include "games/draw/panel/info_panel.h"

#include "ui/effects.h"
#include "ui/paint.h"
#include "ui/table.h"

namespace quelmarin::games::draw {
namespace {

constexpr QRectF covered = stage::area.adjusted(0, ui::top_bar_height, 0, 0);
constexpr QRectF window_box = covered.adjusted(14, 7, -14, -8);
constexpr double tab_row = 120;
constexpr double tab_rule = 163;
// Frames count from 1, and the third of a tab's three is the lit one, so it has to match the order
// given in add_tabs.
constexpr int current_tab_frame = 3;

/// Opaque, so that scrolling repaints nothing of the game behind.
stage::Art window_art(const Skin& skin)
{
    return {.bounds = covered,
            .draw =
                [&skin](QPainter& painter) {
                    constexpr double radius = 18;
                    // The art is declared opaque, so every pixel of its bounds must be painted.
                    // This fill reaches one unit past them and also shows around the window's
                    // rounded corners.
                    painter.fillRect(ui::grown(covered, 1), ui::darkened(skin.table, 0.6));
                    ui::fill_box(painter, window_box, radius,
                                 ui::vertical_brush(ui::mixed(ui::palette::slate, skin.table, 0.3),
                                                    ui::mixed(ui::palette::night, skin.table, 0.08)));
                    ui::draw_gold_frame(painter, window_box, radius);
                    ui::draw_gold_rule(painter, {window_box.left(), tab_rule, window_box.width(), 1});
                },
            .opaque = true};
}

} // namespace

// context_ comes first because the pages are built from it. Its callbacks use members bound later,
// loader_mc_ last of all, so a page must not call them from its constructor. They also hold this,
// so the panel cannot be moved. The date is read once, here, and stays the same for the life of
// the panel.
DrawGameInfoPanel::DrawGameInfoPanel(session::Visit& visit, const Skin& skin, DrawTicketApi& api,
                                     TicketHandlers game)
    : context_{.sfs_global = visit.sfs_global,
               .skin = skin,
               .api = api,
               .today = visit.ports.device.now().date(),
               .set_busy = [this](bool busy) { set_busy(busy); },
               .removeCalendars_fn = [this] { removeCalendars_fn(); }},
      panel_(visit.root.add(skin.named("info_panel"), {}, window_art(skin))),
      info_result_(panel_.add<ResultPage>("info_result", {}, context_)),
      info_gamehistory_(panel_.add<TicketPage>("info_gamehistory", {}, context_, std::move(game))),
      info_rules_(panel_.add<RulesPage>("info_rules", {}, skin)),
      info_report_(panel_.add<ReportPage>(
          "info_report", {}, context_, [this](const QString& text) { info_gamehistory_.set_message(text); })),
      loader_mc_(panel_.add<ui::Spinner>("loader_mc", page_box.center(), 30))
{
    panel_.hide();
    loader_mc_.hide();
    add_tabs();
    panel_.add<ui::Button>("close_btn", {1228, tab_row}, ui::icon_button(ui::icon::close)).on_press = [this] {
        hide_info_popup_fn();
    };
}

void DrawGameInfoPanel::hide()
{
    panel_.hide();
    // Keeps the spinner from turning on behind a hidden panel.
    loader_mc_.stop();
}

void DrawGameInfoPanel::add_tabs()
{
    // Buttons are placed by their centre, so left tracks the edge: the first tab, 150 wide, is
    // centred 75 to its right, and the second begins 160 along. The five tabs and their gaps take
    // 940.
    double left = page_box.left();
    const auto add_tab = [&](Tab tab, const QString& name, const QString& caption, double width) {
        using enum ui::Look;
        ui::Button& button = panel_.add<ui::Button>(name, {left + width / 2, tab_row},
                                                    ui::ButtonDesign{.caption = caption,
                                                                     .size = {width, 52},
                                                                     .frames = {{rest, rest, lit}},
                                                                     .caption_name = "txt"});
        button.on_press = [this, tab] { display(tab); };
        tabs_[tab] = &button;
        left += width + 10;
    };
    add_tab(Tab::result, "result_btn", "RESULT", 150);
    add_tab(Tab::history, "history_btn", "GAME HISTORY", 200);
    add_tab(Tab::rules, "rules_btn", "RULES", 150);
    add_tab(Tab::report, "report_btn", "REPORT", 150);
    add_tab(Tab::unclaimed, "unclaimed_btn", "UNCLAIMED TICKETS", 250);
}

void DrawGameInfoPanel::display(Tab tab)
{
    for (const auto& [other, button] : tabs_)
        button->goto_and_stop(other == tab ? current_tab_frame : 1);
    panel_.show();
    info_result_.set_visible(tab == Tab::result);
    info_gamehistory_.set_visible(tab == Tab::history || tab == Tab::unclaimed);
    info_rules_.set_visible(tab == Tab::rules);
    info_report_.set_visible(tab == Tab::report);
    // History and unclaimed tickets share one page, and this switch tells them apart. It is set
    // before open(), so that the page opens in the right mode.
    info_gamehistory_.list_unclaimed(tab != Tab::history);
    removeCalendars_fn();

    switch (tab) {
    case Tab::result:
        return info_result_.open();
    case Tab::history:
    case Tab::unclaimed:
        return info_gamehistory_.open();
    case Tab::rules:
        // The rules page has no context and so cannot clear the busy sign, which a request from
        // the tab just left may have turned on.
        set_busy(false);
        return info_rules_.open();
    case Tab::report:
        return info_report_.open();
    }
}

void DrawGameInfoPanel::hide_info_popup_fn()
{
    // Unlike the cut-off, which calls hide() alone, a close by the player also drops the calendars
    // and the listed rows.
    removeCalendars_fn();
    info_gamehistory_.clear();
    info_result_.clear();
    hide();
}

void DrawGameInfoPanel::removeCalendars_fn()
{
    info_result_.remove_calendars();
    info_gamehistory_.remove_calendars();
    info_report_.remove_calendars();
}

void DrawGameInfoPanel::set_busy(bool busy)
{
    loader_mc_.set_visible(busy);
    if (loader_mc_.shown())
        loader_mc_.play();
    else
        loader_mc_.stop();
}

} // namespace quelmarin::games::draw
