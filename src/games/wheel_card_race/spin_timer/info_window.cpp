/*
 * Builds the window with a tab for the rules and one for the rounds played. The rules are written
 * once, in the constructor, and take their figures from the constants of the game. The history
 * page is filled from the summary when its tab is pressed. Both tabs go through turn_to(), which
 * keeps exactly one page visible and the tab buttons in step with it.
 */
#include "games/wheel_card_race/spin_timer/info_window.h"

#include "games/wheel_card_race/action_round.h"
#include "games/wheel_card_race/spin_timer/spin_timer_rules.h"
#include "net/numbers.h"
#include "ui/rules_page.h"
#include "ui/table.h"

namespace quelmarin::games::wheel_card_race {
namespace {

void write_rules(ui::RulesPage& page)
{
    using net::plain;
    constexpr double example = 10;
    std::vector<QStringList> payouts;
    for (int bonus = 1; bonus <= ten_numbers::highest_bonus; ++bonus) {
        // For a bonus of 3 the odds are 9 × 3 = 27, so the row reads 3×, 27 times the stake, and
        // 270 for a stake of 10.
        const double odds = ten_numbers::odds * bonus;
        // A bonus of 1 is a spin without a multiplier, hence the word.
        payouts.push_back({bonus == 1 ? QStringLiteral("None") : QStringLiteral("%1×").arg(bonus),
                           plain(odds) + " times the stake", plain(odds * example)});
    }

    // Each arg() fills the lowest place still open, so the round's length must come before the
    // cut-off. The sentences about the buttons are plain text and have to be kept in step with
    // SpinTable by hand.
    page.heading("How to play")
        .paragraph(
            "Choose a chip and place it on any of the numbers 0 to 9. When the countdown ends the wheel "
            "spins, and the number at the pointer wins. Some spins also bring a multiplier.")
        .heading("Payouts")
        .table({"MULTIPLIER", "THE WINNING NUMBER RETURNS", "FOR A STAKE OF " + plain(example)}, payouts)
        .heading("Limits")
        .bullets({QStringLiteral("The countdown runs for %1 seconds. Betting closes with %2 seconds left.")
                      .arg(spin_timer_rules::round_length)
                      .arg(ActionRound::cut_off_mark),
                  "A number takes at most " + plain(ten_numbers::stake_limit) + " points.",
                  "Stakes of less than " + plain(spin_timer_rules::least_total) +
                      " points in all are not played. They return to your balance after the spin."})
        .heading("Buttons")
        .bullets({"ODD and EVEN place one chip on each number of their row.",
                  "DOUBLE doubles every stake that then stays within the limit.",
                  "CLEAR takes all stakes back.", "PREVIOUS places the stakes of the last round again."});
}

} // namespace

// The summary is held by reference and read again at each visit to the history, so it must outlive
// the window.
SpinInfoWindow::SpinInfoWindow(const session::GameSummary& summary)
    : Window({}, {860, 530}), summary_(summary), rules_(add_tab("rules", "RULES")),
      history_(add_tab("history", "HISTORY")), rules_window_(add("rules_window", content_box().topLeft())),
      historywindow_(add<SummaryPage>("historywindow", content_box().topLeft(), content_box().size(),
                                      summary_design::spin_timer))
{
    // The round goes on behind the window, so the bars stay in view and within reach.
    set_clip_box(ui::table_area);

    auto& pane = rules_window_.add<stage::ScrollPane>("scrlpanel", {}, content_box().size());
    write_rules(pane.content().add<ui::RulesPage>("rulesbg", {}, content_box().width() - 24));
    // Comes after the rules are written, so the pane is refreshed with the finished page in it.
    pane.refresh();

    rules_.on_press = [this] { show_info_rules_fn(); };
    history_.on_press = [this] { show_info_history_fn(); };
    add_close("close_btn").on_press = [this] { hide(); };
}

void SpinInfoWindow::show_info_rules_fn()
{
    // Turns the page before showing the window, so it opens on the rules whichever tab was used
    // last. The history tab needs no show(): it can be pressed only in an open window.
    turn_to(rules_window_);
    show();
}

void SpinInfoWindow::show_info_history_fn()
{
    turn_to(historywindow_);
    // Reads the summary as it stands at the press; rounds listed later come in with the next
    // press.
    historywindow_.fill(summary_);
}

void SpinInfoWindow::turn_to(const stage::Node& page)
{
    // Compares addresses, not contents. A page other than rules_window_ counts as the history.
    const bool rules = &page == &rules_window_;
    // Frame 2 marks the tab in use, frame 1 the other.
    rules_.goto_and_stop(rules ? 2 : 1);
    history_.goto_and_stop(rules ? 1 : 2);
    rules_window_.set_visible(rules);
    historywindow_.set_visible(!rules);
}

} // namespace quelmarin::games::wheel_card_race
