/*
 * Lays out the written rules in a scrolling pane beside the legend of the positions. The text is
 * written on the first opening and kept, while the frame is set and the pane refreshed on each
 * one. The limits in the table come from the skin and the game's constants and so follow them.
 */
#include "games/draw/panel/rules_page.h"

#include "net/numbers.h"
#include "ui/paint.h"
#include "ui/rules_page.h"

namespace quelmarin::games::draw {
namespace {

constexpr int rules_frames = 11;
// Kept free at the right of the text: of the 766 beside the legend, 742 are left for the rules.
constexpr double scroll_bar_room = 24;

void write_rules(ui::RulesPage& page, const Skin& skin)
{
    QStringList chips;
    for (const int value : skin.chips)
        chips << QString::number(value);

    // The calls stand in reading order. Numbers inside the sentences, such as the 10 seconds
    // before the draw, are plain text and must be changed by hand if the game changes.
    page.heading("The draw")
        .paragraph(
            "Each draw picks one of twelve positions. A stake on that position wins at the odds of the "
            "service, and a draw may carry a multiplier, such as 2X, that multiplies the win.")
        .heading("Playing")
        .bullets(
            {"Choose a chip and tap positions. The right mouse button takes a position's last chip back.",
             "DOUBLE UP doubles every stake, CLEAR takes all back, and REPEAT lays out your last ticket.",
             "BET buys the stakes as one ticket and ends your betting in that draw.",
             "Betting closes 10 seconds before the draw. With PRINT off, stakes on the board are then "
             "bought for you; with PRINT on, only BET buys them."})
        .heading("Limits")
        .table({"Limit", "Points"}, {{"Chips", chips.join(", ")},
                                     {"Least on a position", net::plain(minVal)},
                                     {"Most that chips may bring a position to", net::plain(maxVal)},
                                     {"Most that chips may bring a ticket to", net::plain(max_total)}})
        .heading("Tickets and wins")
        .bullets(
            {"With AUTO CLAIM on, a ticket's win goes straight to your balance.",
             "With it off, the win waits under UNCLAIMED TICKETS for CLAIM or ALL CLAIM.",
             "CANCEL asks the service to take back a ticket whose draw is still to come. "
             "BET shuts INFO until the next draw, so go to the lobby and come back while betting is open."});
}

} // namespace

// Keeps a reference to the skin, which open() reads later, so the skin must outlive the page. The
// pane is built before the clip that goes into its content.
RulesPage::RulesPage(const Skin& skin)
    : skin_(skin),
      scrlpane_(add<stage::ScrollPane>("scrlpane", beside_legend.topLeft(), beside_legend.size())),
      rules_(scrlpane_.content().add<stage::Clip>("rules", {}, rules_frames))
{
    decorate(legend_art(skin));
    decorate(ui::label_art({page_box.topLeft(), QSizeF(492, control_height)}, "The Twelve Positions",
                           ui::title_style(26)));
}

void RulesPage::open()
{
    // Setting the text takes time that entering the game should not.
    if (rules_.children().empty())
        write_rules(rules_.add<ui::RulesPage>({}, {}, beside_legend.width() - scroll_bar_room), skin_);
    rules_.goto_and_stop(skin_.rules_frame);
    // Comes last, when the text and its frame are in place for the pane to take account of.
    scrlpane_.refresh();
}

} // namespace quelmarin::games::draw
