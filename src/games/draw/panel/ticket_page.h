#pragma once

#include "games/draw/panel/details_window.h"
#include "games/draw/panel/ticket_row.h"

namespace quelmarin::games::draw {

/// What the ticket page reports to the game.
struct TicketHandlers {
    /// The server's balance after a cancel or a claim.
    On<double> take_balance;
    /// For the game's own message line.
    On<QString> say;
};

/// The player's tickets between two dates: all of them, or those with an unclaimed win.
class TicketPage : public stage::Node {
public:
    TicketPage(PageContext context, TicketHandlers game);

    void open();
    /// Takes effect with the next load.
    void list_unclaimed(bool unclaimed) { unclaimed_ = unclaimed; }
    void allow_cancel(bool allowed);
    void set_message(const QString& text) { info_txt_.set_text(text); }
    void clear();
    void remove_calendars() { dates_.remove_calendars(); }

private:
    void add_filters();
    void add_actions();

    void view_summary_fn();
    void load_page(int page);
    void view_summary_call_fn();
    void show_tickets(const TicketList& tickets);
    void enable_prevNext_his_btns(bool previous, bool next);
    void one_summary_item_clicked(TicketRow& row);

    void betdetails_fn();
    void history_grid_cancel_fn();
    void claim_fn();
    void claimAll_fn();
    void allow_claims(bool allowed);
    DrawTicketApi::LedgerHandlers claim_handlers();
    void say_in_both(const QString& text);

    PageContext context_;
    TicketHandlers game_;
    PeriodBoxes dates_;
    ItemList list_;
    ui::Button& history_all_enable_btn_;
    ui::Button& btn_cancel_;
    ui::Button& btn_claim_;
    ui::Button& btn_allClaim_;
    ui::Button& btn_prev_;
    ui::Button& btn_next_;
    stage::TextField& page_num_;
    stage::TextField& info_txt_;
    DetailsWindow& betdetails_window_;

    bool unclaimed_ = false;
    Paging paging_;
    TicketRow* selected_Coupon_ = nullptr;
};

} // namespace quelmarin::games::draw
