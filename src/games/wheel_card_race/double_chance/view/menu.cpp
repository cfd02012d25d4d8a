/*
 * Builds the game's pop-up menu and the window that shows the stakes, the history and the rules.
 * Both are put together once, in their constructors, and afterwards change mainly in what is
 * visible. The pages of the window lie on the same spot, so turn_to keeps one of them in view and
 * marks its tab. The show_ methods bring a page forward, filled with the data handed to them where
 * it needs any, and open the window.
 */
#include "games/wheel_card_race/double_chance/view/menu.h"

#include "net/numbers.h"
#include "ui/paint.h"
#include "ui/rules_page.h"
#include "ui/table.h"

namespace quelmarin::games::double_chance {
namespace {

constexpr QRectF menu_box{1090, 330, 262, 324};

// Entries are 52 high and stand 61 apart, which leaves gaps of 9. Entry 3 is centred on 330 + 98 +
// 183 = 611 and ends at 637, while the box ends at 654, so a fifth entry needs a taller box.
ui::Button& add_entry(stage::Node& menu, int index, const QString& name, ui::ButtonDesign design)
{
    design.size = {menu_box.width() - 36, 52};
    return menu.add<ui::Button>(name, {menu_box.center().x(), menu_box.top() + 98 + 61 * index},
                                std::move(design));
}

QStringList payout_row(const QString& bet, const Field& field)
{
    // Both figures come from the Field, so a changed payout or limit reaches the table without an
    // edit here.
    return {bet, net::plain(field.winvalue) + " times the stake", net::plain(field.maxvalue)};
}

// The times of the countdown come from round_length and cut_off_mark. What the buttons do is plain
// text and has to be kept in step by hand.
void write_rules(ui::RulesPage& page)
{
    page.heading("How to play")
        .paragraph("Two wheels draw a number from 00 to 99. The outer wheel, Bahar, gives its tens digit and "
                   "the inner wheel, Andar, its units digit. Choose a chip and place it on a digit of either "
                   "wheel or on a whole number. The small wheel shows the round's bonus, if there is one.")
        .heading("Payouts and limits")
        .table({"BET", "A WIN RETURNS", "HIGHEST STAKE ON A CELL"},
               {payout_row("Bahar: the tens digit", bahar), payout_row("Andar: the units digit", andar),
                payout_row("Number: both digits", doubles)})
        .paragraph(
            QStringLiteral("The countdown runs for %1 seconds. Betting closes with %2 seconds left, and "
                           "the stakes on the board are then played.")
                .arg(round_length)
                .arg(cut_off_mark))
        .heading("Buttons")
        .bullets(
            {"An arrow places one chip on each number of its row or column.",
             "EVEN and ODD place one chip on each even or odd digit and number.",
             "DOUBLE doubles every stake that then stays within its limit and your balance.",
             "REPEAT places the stakes of the last round on an empty board.",
             "CLEAR takes all stakes back. A right click on a cell or an arrow takes back the last chip."});
}

} // namespace

MenuPanel::MenuPanel()
    : btn_playslip(add_entry(*this, 0, "btn_playslip", {.caption = "BET SLIP", .icon = ui::icon::ticket})),
      btn_gamehistory(
          add_entry(*this, 1, "btn_gamehistory", {.caption = "GAME HISTORY", .icon = ui::icon::history})),
      btn_rules(add_entry(*this, 2, "btn_rules", {.caption = "RULES", .icon = ui::icon::help})),
      btn_mute(add_entry(*this, 3, "btn_mute",
                         {.caption = "MUTE",
                          .icon = ui::icon::sound_on,
                          .frames = ui::frames::off_on(),
                          .second_icon = ui::icon::sound_off}))
{
    hide();
    set_art(ui::panel_art(menu_box));
    decorate(ui::label_art({menu_box.topLeft() + QPointF(22, 14), QSizeF(150, 44)}, "Menu",
                           ui::title_style(28, ui::align_left)));
    add<ui::Button>("close_btn", menu_box.topRight() + QPointF(-42, 38), ui::icon_button(ui::icon::close))
        .on_press = [this] { hide(); };
}

// The tabs get no press handler here, because two of the pages need data: a press has to end in
// one of the show_ methods.
InfoScreen::InfoScreen()
    : Window({}, {1000, 530}), payslip_btn(add_tab("payslip_btn", "BET SLIP")),
      history_btn(add_tab("history_btn", "HISTORY")), help_btn(add_tab("help_btn", "RULES")),
      betslip_mc_(add<BetSlip>("betslip_mc", content_box().topLeft(), content_box().size())),
      history_mc_(add<wheel_card_race::SummaryPage>("history_mc", content_box().topLeft(),
                                                    content_box().size(),
                                                    wheel_card_race::summary_design::double_chance)),
      help_mc_(add("help_mc", content_box().topLeft()))
{
    // The round goes on behind the window, so the bars stay in view and within reach.
    set_clip_box(ui::table_area);
    add_close("close_btn").on_press = [this] { hide(); };

    auto& pane = help_mc_.add<stage::ScrollPane>("scrlpanel", {}, content_box().size());
    write_rules(pane.content().add<ui::RulesPage>("helpTxt_mc", {}, content_box().width() - 24));
    pane.refresh();
    // Without this the three pages would lie visible on top of one another until the first show_
    // call.
    turn_to(betslip_mc_);
}

void InfoScreen::show_playslip(std::span<const double> stakes)
{
    betslip_mc_.fill(stakes);
    turn_to(betslip_mc_);
    show();
}

void InfoScreen::show_gamehistory(const session::GameSummary& summary)
{
    turn_to(history_mc_);
    history_mc_.fill(summary);
    show();
}

void InfoScreen::show_help()
{
    turn_to(help_mc_);
    show();
}

// Compares addresses, so `page` has to be one of the three page members; any other node would hide
// them all. For help_mc_, help_btn goes to frame 2 and the other two tabs to frame 1.
void InfoScreen::turn_to(const stage::Node& page)
{
    const auto set_tab = [&page](ui::Button& tab, stage::Node& its_page) {
        its_page.set_visible(&its_page == &page);
        tab.goto_and_stop(its_page.visible() ? 2 : 1);
    };
    set_tab(payslip_btn, betslip_mc_);
    set_tab(history_btn, history_mc_);
    set_tab(help_btn, help_mc_);
}

} // namespace quelmarin::games::double_chance
