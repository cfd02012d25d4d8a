/*
 * Fills a window that holds two pages in the same place, the rounds played and the rules, and
 * shows one at a time. Both are built with the window. The rules are written once in the
 * constructor, with numbers taken from the game's constants, while showinfo_fn fills the history
 * again whenever it runs. Each change of page goes through turn_to, which keeps the tabs in step.
 */
#include "games/wheel_card_race/horse_race/view/info_window.h"

#include "games/wheel_card_race/action_round.h"
#include "games/wheel_card_race/horse_race/rules.h"
#include "net/numbers.h"
#include "ui/table.h"

namespace quelmarin::games::wheel_card_race::horse_race {
namespace {

void write_rules(ui::RulesPage& page)
{
    page.heading("How to play")
        .paragraph(
            "Choose a chip and place it on the horses that you fancy. The race starts when the countdown "
            "ends, and only a stake on the winner pays. The service works out the win and adds it to "
            "your balance after the race.")
        .heading("Limits")
        .bullets(
            {QStringLiteral("The countdown runs for %1 seconds. Betting closes with %2 seconds left.")
                 .arg(round_length)
                 .arg(ActionRound::cut_off_mark),
             "A horse takes from " + net::plain(least_chip) + " to " + net::plain(maxvalue) + " points."})
        .heading("Buttons")
        .bullets({"DOUBLE doubles every stake that then stays within the limit.",
                  "CLEAR takes all stakes back; a right click on a horse takes back only its own.",
                  "PREVIOUS places the stakes of the last race again."});
}

} // namespace

// The summary is kept by reference and read at each opening, so it must outlive the window.
InfoWindow::InfoWindow(const session::GameSummary& summary)
    : Window({}, {860, 530}), summary_(summary), Btn_History_(add_tab("Btn_History", "HISTORY")),
      Btn_Rules_(add_tab("Btn_Rules", "RULES")),
      historywindow_(add<SummaryPage>("historywindow", content_box().topLeft(), content_box().size(),
                                      summary_design::horse_race)),
      rules_window_(add<ui::RulesPage>("rules_window", content_box().topLeft(), content_box().width()))
{
    // The bars stay within reach, with the ways out.
    set_clip_box(ui::table_area);
    write_rules(rules_window_);

    // A press on this tab refreshes the history even while the window is open; the other tab only
    // turns the page, as its text stays the same.
    Btn_History_.on_press = [this] { showinfo_fn(); };
    Btn_Rules_.on_press = [this] { turn_to(rules_window_); };
    add_close("Btn_Close").on_press = [this] { hide(); };
}

void InfoWindow::showinfo_fn()
{
    turn_to(historywindow_);
    historywindow_.fill(summary_);
    show();
}

void InfoWindow::turn_to(const stage::Node& page)
{
    // Pages are told apart by address, so `page` must be one of these two members. Another node
    // would hide both and leave both tabs on frame 1.
    historywindow_.set_visible(&page == &historywindow_);
    rules_window_.set_visible(&page == &rules_window_);
    Btn_History_.goto_and_stop(historywindow_.visible() ? 2 : 1);
    Btn_Rules_.goto_and_stop(rules_window_.visible() ? 2 : 1);
}

} // namespace quelmarin::games::wheel_card_race::horse_race
