/*
 * Builds a window with two panels in the same place, the rounds played and the rules, and lets its
 * tabs switch between them. The rules are written once, in the constructor, while the rounds are
 * read from the summary again each time the history is opened. Both ways of switching end in
 * turn_to, which keeps the panels and the lit tab in step.
 */
#include "games/wheel_card_race/andar_bahar/view/history_page.h"

#include "games/wheel_card_race/action_round.h"
#include "games/wheel_card_race/andar_bahar/rules.h"
#include "net/numbers.h"
#include "ui/paint.h"
#include "ui/rules_page.h"
#include "ui/table.h"

namespace quelmarin::games::wheel_card_race::andar_bahar {
namespace {

// The figures come from the same rules functions for position `at`, so the page follows when they
// change.
QStringList payout_row(const QString& bet, int at)
{
    return {bet, net::plain(win_value(at)) + " × the stake", net::plain(maxvalue(at))};
}

// One position speaks for its whole group: ace for all ranks, hearts for all suits, andar for both
// sides. A row is right only as long as its group shares one return and one limit.
void write_rules(ui::RulesPage& page)
{
    using namespace position;
    page.heading("How to play")
        .paragraph("One card, the house card, is dealt to the middle. Then cards go to Bahar and to Andar in "
                   "turn, Bahar first, until one has the house card's rank. The side on which it lands wins. "
                   "Every other bet is decided by the house card alone.")
        .heading("Payouts")
        .table({"BET", "RETURNS", "LIMIT"},
               {payout_row("Andar or Bahar", andar), payout_row("A rank, ace to king", of_rank(1)),
                payout_row("A suit", hearts), payout_row("Red or black", red),
                payout_row("Small: ace to 6", small), payout_row("Seven", seven),
                payout_row("Big: 8 to king", big)})
        .heading("The round")
        .bullets({QStringLiteral("The countdown runs for %1 seconds. Betting closes with %2 seconds left.")
                      .arg(round_length)
                      .arg(ActionRound::cut_off_mark),
                  "Choose a chip, and tap a position to place it. There is no minimum stake.",
                  "DOUBLE doubles each stake that its limit and your balance allow.",
                  "CLEAR takes all stakes back.",
                  "REPEAT places the last round's stakes on an empty table."});
}

} // namespace

// `summary` is kept by reference and read at each opening, so it must outlive the page.
HistoryPage::HistoryPage(const session::GameSummary& summary)
    : Window({}, {860, 540}), summary_(summary), history_tab_(add_tab("Btn_History", "HISTORY")),
      rules_tab_(add_tab("Btn_Rules", "RULES")),
      history_pannel_(add<SummaryPage>("history_pannel", content_box().topLeft(), content_box().size(),
                                       summary_design::andar_bahar)),
      rules_pannel_(add("rules_pannel", content_box().topLeft()))
{
    // The round goes on behind the page, so the bars stay in view and within reach.
    set_clip_box(ui::table_area);

    auto& pane = rules_pannel_.add<stage::ScrollPane>("historyscrlpane", {}, content_box().size());
    write_rules(pane.content().add<ui::RulesPage>("Rules_Mc", {}, content_box().width() - 24));
    // Comes after the rules are written, so that the pane refreshes with its full content.
    pane.refresh();
    pane.make_bar_transparent();
    history_pannel_.pane().make_bar_transparent();
    decorate(ui::label_art({box().right() - 290, box().top() + 27, 200, 20}, "DRAG TO SCROLL",
                           ui::caption_style(12, ui::align_right)));

    // This tab goes through show_history, so a click on it also refills the list. The rules do not
    // change and only need turning to.
    history_tab_.on_click = [this] { show_history(); };
    rules_tab_.on_click = [this] { turn_to(rules_pannel_); };
    add_close("Btn_Back").on_click = [this] { hide(); };
}

// The list is filled before the window is shown, so stale rows are not seen. The page opens on the
// history even if it was closed on the rules.
void HistoryPage::show_history()
{
    history_pannel_.fill(summary_);
    turn_to(history_pannel_);
    show();
}

// Panels are told apart by address: whatever is not the history panel counts as the rules. Frame 2
// marks the open tab.
void HistoryPage::turn_to(const stage::Node& panel)
{
    const bool history = &panel == &history_pannel_;
    history_pannel_.set_visible(history);
    rules_pannel_.set_visible(!history);
    history_tab_.goto_and_stop(history ? 2 : 1);
    rules_tab_.goto_and_stop(history ? 1 : 2);
}

} // namespace quelmarin::games::wheel_card_race::andar_bahar
