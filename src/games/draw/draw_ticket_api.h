#pragma once

#include "games/draw/replies.h"
#include "games/draw/skin.h"
#include "session/visit.h"

namespace quelmarin::games::draw {

template <class T>
using On = std::function<void(const T&)>;

/// Two of the panel's date texts, DD/MM/YYYY.
struct Period {
    QString from;
    QString to;
};

struct TicketQuery {
    Period period;
    bool all = false;
    bool unclaimed = false;
    int page = 1;
};

/// The requests of a draw game. Callers hear only what they have to act on: every failure that ends
/// the game is settled here.
class DrawTicketApi {
public:
    struct Exits {
        stage::Action close;
        stage::Action expire;
    };
    struct PollHandlers {
        On<DrawOutcome> on_outcome;
        stage::Action on_hold;
        stage::Action on_error;
    };
    /// For the requests that move the balance.
    struct LedgerHandlers {
        On<double> on_balance;
        On<QString> on_refused;
    };

    DrawTicketApi(session::Visit& visit, const Skin& skin, Exits exits);

    void game_counter_update_fn(On<double> on_seconds_gone);
    void PurchaseTicket_fn(std::span<const double> stakes, On<QString> on_coupon_code);
    void accessWinValue_fn(PollHandlers handlers);

    void cancel_ticket_fn(const QString& coupon_code, LedgerHandlers handlers);
    /// `on_reply` hears of any reply, before the handlers do.
    void claim_fn(const QString& coupon_code, stage::Action on_reply, LedgerHandlers handlers);
    void claimAll_fn(stage::Action on_reply, LedgerHandlers handlers);

    // Of each of these, only the newest request is answered: an older one's rows would stand under
    // the wrong dates. A refusal or a record that cannot be used is answered with nothing, a failure
    // or an unreadable reply not at all.

    void view_result_fn(const QString& day, On<std::optional<DayResults>> on_answer);
    void view_summary_call_fn(const TicketQuery& query, On<std::optional<TicketList>> on_answer);
    void viewdetails_fn(const QString& coupon_code, On<std::optional<TicketDetails>> on_answer);
    void findReport_here(const Period& period, On<std::optional<AccountReport>> on_answer);

private:
    enum class Expiry { ignored, heeded };

    void post(const QString& url, net::Form form, net::Requests::OnReply on_reply,
              net::Requests::OnError on_error = {});
    template <class Record>
    void look_up(const QString& url, const net::Form& form, stage::Lifetime& newest, Expiry expiry,
                 On<std::optional<Record>> on_answer);
    void claim(const QString& url, const net::Form& form, bool refusal_closes, stage::Action on_reply,
               LedgerHandlers handlers);
    void take_balance(const net::Reply& reply, const On<double>& on_balance) const;
    void leave_after(const net::Reply& failure) const;

    session::Visit& visit_;
    session::global& sfs_global_;
    const Skin& skin_;
    Exits exits_;
    stage::Lifetime newest_results_, newest_tickets_, newest_details_, newest_report_;
};

} // namespace quelmarin::games::draw
