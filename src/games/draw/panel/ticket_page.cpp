/*
 * Shows the player's tickets page by page and lets one of them be looked into, cancelled or
 * claimed. Loads pass through view_summary_call_fn(), which empties the list, sends the filters
 * with the page number and has the rows and arrows rebuilt from the answer. A click on a row sets
 * selected_Coupon_, a pointer into the list that has to be dropped whenever the list is emptied. A
 * successful cancel or claim hands the new balance to the game and reloads the current page.
 */
#include "games/draw/panel/ticket_page.h"

#include "games/draw/view/switches.h"
#include "ui/paint.h"

namespace quelmarin::games::draw {
namespace {

/// A list of fewer tickets has no next page, whatever its page count says.
constexpr int full_page = 50;

// Ends at 684, which leaves 12 above the bottom row at 696; the top row ends at 224, 10 above the
// list.
constexpr QRectF list_box{page_box.left(), 234, page_box.width(), 450};
constexpr double top_row = page_box.top();
constexpr double bottom_row = page_box.bottom() - control_height;

// Buttons are placed by their centre: a left of 976 and a width of 176 give a centre at x 1064.
ui::Button& add_toggle(stage::Node& page, const QString& name, const QString& caption, double left,
                       double width)
{
    const QRectF box(left, top_row, width, control_height);
    return page.add<ui::Button>(name, box.center(), toggle_design(caption, box.size()));
}

ui::Button& add_action(stage::Node& page, const QString& name, const QString& caption, QPointF top_left,
                       double width, ui::Look look = ui::Look::rest)
{
    ui::Button& button = add_page_button(page, name, caption, top_left, width, look);
    set_on(button, true);
    return button;
}

ui::Button& add_arrow(stage::Node& page, const QString& name, ui::Icon icon, double x)
{
    return page.add<ui::Button>(name, {x, bottom_row + control_height / 2},
                                ui::icon_button(icon, ui::frames::inactive_active()));
}

// Shows the stored flag first, then writes the flipped state back on each click. Button and flag
// are held by reference, so the flag must live as long as the button.
void bind_toggle(ui::Button& toggle, bool& flag)
{
    set_on(toggle, flag);
    toggle.on_click = [&toggle, &flag] { flag = flip(toggle); };
}

} // namespace

TicketPage::TicketPage(PageContext context, TicketHandlers game)
    : context_(std::move(context)), game_(std::move(game)), dates_(*this, context_.today),
      list_(*this, list_box, TicketRow::pitch, TicketRow::columns()),
      history_all_enable_btn_(add_toggle(*this, "history_all_enable_btn", "ALL", PeriodBoxes::right, 92)),
      btn_cancel_(add_action(*this, "btn_cancel", "CANCEL", {162, bottom_row}, 112)),
      btn_claim_(add_action(*this, "btn_claim", "CLAIM", {284, bottom_row}, 100)),
      btn_allClaim_(add_action(*this, "btn_allClaim", "ALL CLAIM", {394, bottom_row}, 130)),
      btn_prev_(add_arrow(*this, "btn_prev", ui::icon::left, 1190)),
      btn_next_(add_arrow(*this, "btn_next", ui::icon::right, 1302)),
      page_num_(
          ui::add_text(*this, "page_num", {1218, bottom_row, 56, control_height}, ui::value_style(), "1")),
      info_txt_(add_message_line(*this, {660, bottom_row, 492, control_height})),
      betdetails_window_(add<DetailsWindow>("betdetails_window", {}, context_.skin))
{
    add_filters();
    add_actions();
}

void TicketPage::open()
{
    betdetails_window_.hide();
    // Makes claiming possible again, even if an earlier claim had switched it off.
    allow_claims(true);
    view_summary_fn();
}

void TicketPage::allow_cancel(bool allowed)
{
    // Without a handler a press does nothing. The look of the button is left as it is.
    btn_cancel_.on_press = nullptr;
    if (allowed)
        btn_cancel_.on_press = [this] { history_grid_cancel_fn(); };
}

void TicketPage::clear()
{
    // Dropped together with the rows, since it points to one of them.
    selected_Coupon_ = nullptr;
    list_.clear();
    betdetails_window_.clear();
}

void TicketPage::add_filters()
{
    const auto view = [this] { view_summary_fn(); };
    // Only changes the state of the toggle; the list follows with the next load, which reads it.
    history_all_enable_btn_.on_click = [this] { flip(history_all_enable_btn_); };
    add_action(*this, "btn_view", "VIEW", {662, top_row}, 104, ui::Look::lit).on_press = view;
    add_action(*this, "btn_refresh", "REFRESH", {776, top_row}, 120).on_press = view;
    // Both flags belong to the session, not to this page.
    bind_toggle(add_toggle(*this, "print_cancel_enable_btn", "PRINT CANCEL", 976, 176),
                context_.sfs_global.print_canceled);
    bind_toggle(add_toggle(*this, "print_claim_enable_btn", "PRINT CLAIM", 1162, 164),
                context_.sfs_global.print_claimed);
}

void TicketPage::add_actions()
{
    add_action(*this, "btn_details", "DETAILS", {page_box.left(), bottom_row}, 112).on_press = [this] {
        betdetails_fn();
    };
    // The client does not print.
    add_action(*this, "btn_reprint", "REPRINT", {534, bottom_row}, 116);
}

// The list

void TicketPage::view_summary_fn()
{
    context_.removeCalendars_fn();
    // Forgets the page count of the former period until the answer brings a new one.
    paging_.total_page_num = 1;
    load_page(1);
}

void TicketPage::load_page(int page)
{
    paging_.cur_page_num = page;
    info_txt_.clear();
    view_summary_call_fn();
}

// Loads the current page with the present filters. It leaves the message line alone, so that
// "Ticket Cancelled" or "Win Added" still stands after the reload that follows; load_page() is
// what clears it.
void TicketPage::view_summary_call_fn()
{
    context_.set_busy(true);
    page_num_.set_text(QString::number(paging_.cur_page_num));
    // Both arrows stay off until the answer, and remain off if it brings no list.
    enable_prevNext_his_btns(false, false);
    selected_Coupon_ = nullptr;
    list_.clear();

    const TicketQuery query{.period = dates_.period(),
                            .all = is_on(history_all_enable_btn_),
                            .unclaimed = unclaimed_,
                            .page = paging_.cur_page_num};
    context_.api.view_summary_call_fn(query, [this](const std::optional<TicketList>& tickets) {
        context_.set_busy(false);
        if (tickets)
            show_tickets(*tickets);
    });
}

void TicketPage::show_tickets(const TicketList& tickets)
{
    for (const TicketHistoryEntry& ticket : tickets.data) {
        auto& row = list_.add_row<TicketRow>("item_info_history", list_, ticket);
        row.on_click = [this, &row] { one_summary_item_clicked(row); };
    }
    list_.refresh("No tickets");

    // The service's paging replaces the page's own, and the arrows count from it.
    paging_ = tickets.paging;
    // With 50 tickets reported, page 2 of 3 has both arrows. With 30 it has only the one back,
    // though the page count promises more.
    enable_prevNext_his_btns(paging_.cur_page_num > 1, paging_.cur_page_num < paging_.total_page_num &&
                                                           paging_.total_summary_act >= full_page);
}

void TicketPage::enable_prevNext_his_btns(bool previous, bool next)
{
    const auto enable = [this](ui::Button& arrow, bool enabled, int step) {
        set_on(arrow, enabled);
        arrow.on_click = nullptr;
        // The step is added to the page number at the time of the click, not to the one at the
        // time of binding.
        if (enabled)
            arrow.on_click = [this, step] { load_page(paging_.cur_page_num + step); };
    };
    enable(btn_prev_, previous, -1);
    enable(btn_next_, next, 1);
}

void TicketPage::one_summary_item_clicked(TicketRow& row)
{
    // The old row is unmarked before the new one is marked, so a second click on the same row
    // leaves it selected.
    if (selected_Coupon_)
        selected_Coupon_->set_selected(false);
    selected_Coupon_ = &row;
    row.set_selected(true);
}

// The selected ticket

void TicketPage::betdetails_fn()
{
    if (!selected_Coupon_)
        return;
    // Taken away before asking, so that another ticket's details do not stay up if no answer
    // comes.
    betdetails_window_.hide();
    betdetails_window_.clear();
    context_.api.viewdetails_fn(selected_Coupon_->Id(), [this](const std::optional<TicketDetails>& details) {
        if (details)
            betdetails_window_.show_details(*details);
    });
}

void TicketPage::history_grid_cancel_fn()
{
    info_txt_.clear();
    if (!selected_Coupon_)
        return;
    const auto on_balance = [this](double balance) {
        info_txt_.set_text("Ticket Cancelled");
        game_.take_balance(balance);
        view_summary_call_fn();
    };
    context_.api.cancel_ticket_fn(selected_Coupon_->Id(),
                                  {on_balance, [this](const QString& text) { say_in_both(text); }});
}

void TicketPage::claim_fn()
{
    info_txt_.clear();
    if (!selected_Coupon_)
        return;
    // Placed after the test for a selection; an earlier switch-off would leave both claim buttons
    // dead when nothing is selected.
    allow_claims(false);
    context_.api.claim_fn(
        selected_Coupon_->Id(), [this] { allow_claims(true); }, claim_handlers());
}

void TicketPage::claimAll_fn()
{
    info_txt_.clear();
    // Needs no selected ticket. The first callback given to the service turns the buttons on
    // again.
    allow_claims(false);
    context_.api.claimAll_fn([this] { allow_claims(true); }, claim_handlers());
}

void TicketPage::allow_claims(bool allowed)
{
    btn_claim_.set_dimmed(!allowed);
    btn_allClaim_.set_dimmed(!allowed);
    // Dimming is for the eye; taking the handlers away is what keeps a second claim from starting
    // while one is under way.
    btn_claim_.on_press = btn_allClaim_.on_press = nullptr;
    if (!allowed)
        return;
    btn_claim_.on_press = [this] { claim_fn(); };
    btn_allClaim_.on_press = [this] { claimAll_fn(); };
}

// Serves both kinds of claim. A win is announced, the balance passed on and the page reloaded; a
// failure only puts its text in both message lines.
DrawTicketApi::LedgerHandlers TicketPage::claim_handlers()
{
    const auto on_balance = [this](double balance) {
        say_in_both("Win Added");
        game_.take_balance(balance);
        view_summary_call_fn();
    };
    return {on_balance, [this](const QString& text) { say_in_both(text); }};
}

void TicketPage::say_in_both(const QString& text)
{
    info_txt_.set_text(text);
    game_.say(text);
}

} // namespace quelmarin::games::draw
