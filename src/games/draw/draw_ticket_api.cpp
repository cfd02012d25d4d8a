/*
 * Turns the requests of a draw game into forms and sorts the replies into callbacks or an exit.
 * The public methods build their form and hand it to post, directly or through look_up or claim. A
 * granted reply is read into a number, a text or a record; other verdicts reach the caller, end
 * the game or are dropped. The lambdas hold this, so the object has to outlive any reply that can
 * still arrive.
 */
#include "games/draw/draw_ticket_api.h"

namespace quelmarin::games::draw {
namespace {

using net::NetError;
using net::Reply;
using net::Verdict;

/// DD/MM/YYYY as year, month and day.
QString wire_date(const QString& text, QChar separator)
{
    // Cuts at fixed places, the year at 6, the month at 3 and the day at 0, so the text has to be
    // whole, leading zeros included.
    return text.mid(6, 4) + separator + text.mid(3, 2) + separator + text.mid(0, 2);
}

net::Form period_form(const Period& period)
{
    return {{"date_from", wire_date(period.from, '-')}, {"date_to", wire_date(period.to, '-')}};
}

/// The ticket list takes its switches as 1 for off and 2 for on.
int wire_switch(bool on)
{
    return on ? 2 : 1;
}

} // namespace

DrawTicketApi::DrawTicketApi(session::Visit& visit, const Skin& skin, Exits exits)
    : visit_(visit), sfs_global_(visit.sfs_global), skin_(skin), exits_(std::move(exits))
{
}

void DrawTicketApi::game_counter_update_fn(On<double> on_seconds_gone)
{
    const auto on_reply = [=, this](const Reply& reply) {
        if (!reply.granted())
            leave_after(reply);
        else if (const auto seconds_gone = reply["game_counter"].number())
            on_seconds_gone(*seconds_gone);
    };
    // Of the transport errors just io closes the game. The others pass unheard, as does a granted
    // reply without a number, so the callback may never come.
    post(sfs_global_.sfs_time_adj, {}, on_reply, [this](NetError error) {
        if (error == NetError::io)
            exits_.close();
    });
}

void DrawTicketApi::PurchaseTicket_fn(std::span<const double> stakes, On<QString> on_coupon_code)
{
    const net::Form form{{"game_type", sfs_global_.game_type},
                         {"auto_claim", sfs_global_.autoClaim_enabled},
                         {"bet_values", stakes},
                         {"player_credit", sfs_global_.player_credit},
                         {"total_bet_amount", sfs_global_.total_bet}};
    // A granted reply without a coupon code is passed on as an empty text. Verdicts other than
    // granted and refused close the game, unless the reply is unreadable, which leave_after turns
    // into an expiry.
    const auto on_reply = [=, this](const Reply& reply) {
        if (reply.granted())
            on_coupon_code(reply["coupon_code"].text().value_or(QString()));
        else if (reply.verdict() == Verdict::refused || reply.unreadable())
            leave_after(reply);
        else
            exits_.close();
    };
    post(sfs_global_.sfs_room_lot, form, on_reply, [this](NetError) { exits_.close(); });
}

// A draw on hold and a transport error both go back to the caller, who can ask again. A granted
// reply that DrawOutcome cannot read ends in an expiry.
void DrawTicketApi::accessWinValue_fn(PollHandlers handlers)
{
    const auto on_reply = [=, this](const Reply& reply) {
        if (reply.verdict() == Verdict::on_hold)
            handlers.on_hold();
        else if (!reply.granted())
            leave_after(reply);
        else if (const auto outcome = DrawOutcome::read(reply.json()))
            handlers.on_outcome(*outcome);
        else
            exits_.expire();
    };
    post(sfs_global_.sfs_room_win, {}, on_reply, [handlers](NetError) { handlers.on_error(); });
}

void DrawTicketApi::cancel_ticket_fn(const QString& coupon_code, LedgerHandlers handlers)
{
    post(sfs_global_.sfs_coupon_rem, {{"coupon_code", coupon_code}}, [=, this](const Reply& reply) {
        if (reply.granted())
            return take_balance(reply, handlers.on_balance);
        // The refusal is told before an expiry can take the screen away. A plain refusal leaves
        // the game open.
        handlers.on_refused("Ticket Cancel failed");
        if (reply.unreadable() || reply.expired())
            exits_.expire();
    });
}

void DrawTicketApi::claim_fn(const QString& coupon_code, stage::Action on_reply, LedgerHandlers handlers)
{
    // The skin decides whether a refused claim also ends the game. claimAll_fn passes false, so
    // there a refusal ends it just when the session has expired.
    claim(sfs_global_.sfs_prize_pay, {{"coupon_code", coupon_code}}, skin_.refused_claim_closes,
          std::move(on_reply), std::move(handlers));
}

void DrawTicketApi::claimAll_fn(stage::Action on_reply, LedgerHandlers handlers)
{
    claim(sfs_global_.sfs_allprize_pay, {}, false, std::move(on_reply), std::move(handlers));
}

void DrawTicketApi::view_result_fn(const QString& day, On<std::optional<DayResults>> on_answer)
{
    look_up(sfs_global_.sfs_winning_pos, {{"date", wire_date(day, '/')}}, newest_results_, Expiry::ignored,
            std::move(on_answer));
}

void DrawTicketApi::view_summary_call_fn(const TicketQuery& query, On<std::optional<TicketList>> on_answer)
{
    net::Form form = period_form(query.period);
    form.emplace_back("all", wire_switch(query.all));
    form.emplace_back("unclaimed", wire_switch(query.unclaimed));
    if (query.page > 1)
        form.emplace_back("page", query.page);
    look_up(sfs_global_.sfs_player_detas, form, newest_tickets_, Expiry::heeded, std::move(on_answer));
}

void DrawTicketApi::viewdetails_fn(const QString& coupon_code, On<std::optional<TicketDetails>> on_answer)
{
    look_up(sfs_global_.sfs_coupon_details, {{"coupon_code", coupon_code}}, newest_details_, Expiry::ignored,
            std::move(on_answer));
}

void DrawTicketApi::findReport_here(const Period& period, On<std::optional<AccountReport>> on_answer)
{
    look_up(sfs_global_.sfs_accounts_datas, period_form(period), newest_report_, Expiry::heeded,
            std::move(on_answer));
}

void DrawTicketApi::post(const QString& url, net::Form form, net::Requests::OnReply on_reply,
                         net::Requests::OnError on_error)
{
    // The game code goes in front of the fields of every request, which is why the form is taken
    // by value.
    form.emplace(form.begin(), "game_code", skin_.game_code);
    visit_.post(url, form, std::move(on_reply), std::move(on_error));
}

template <class Record>
void DrawTicketApi::look_up(const QString& url, const net::Form& form, stage::Lifetime& newest, Expiry expiry,
                            On<std::optional<Record>> on_answer)
{
    // Renewed before the new answer is guarded, so that the older answer lapses and the new one
    // stays valid. Each kind of record has its own lifetime, so a ticket query does not silence a
    // report.
    newest.renew();
    post(url, form, [this, expiry, answer = newest.guard(std::move(on_answer))](const Reply& reply) {
        if (reply.granted()) {
            // It has been read, so the busy sign goes, whatever it holds.
            answer(Record::read(reply.json()));
        } else if (expiry == Expiry::heeded && reply.verdict() == Verdict::refused && reply.expired()) {
            // The guard covers the answer alone, so an expired session is acted on even when an
            // outdated request brings the news.
            exits_.expire();
        } else if (!reply.unreadable()) {
            answer(std::nullopt);
        }
    });
}

void DrawTicketApi::claim(const QString& url, const net::Form& form, bool refusal_closes,
                          stage::Action on_reply, LedgerHandlers handlers)
{
    const auto read_reply = [=, this](const Reply& reply) {
        // Runs whatever the verdict, and first, since the exits below can end the game.
        on_reply();
        if (reply.granted()) {
            take_balance(reply, handlers.on_balance);
        } else if (reply.unreadable()) {
            exits_.expire();
        } else if (reply.verdict() == Verdict::refused) {
            // Told before leaving, with a stock text if the reply carries none. Verdicts other
            // than granted and refused get nothing beyond on_reply.
            handlers.on_refused(reply.message().value_or("Something went wrong..!"));
            if (refusal_closes || reply.expired())
                leave_after(reply);
        }
    };
    post(url, form, read_reply, [this](NetError) { exits_.close(); });
}

void DrawTicketApi::take_balance(const Reply& reply, const On<double>& on_balance) const
{
    if (const auto balance = reply["balance"].number())
        on_balance(*balance);
    else
        exits_.expire();
}

void DrawTicketApi::leave_after(const Reply& failure) const
{
    // DrawGame wires expire to the login and close to the lobby. An unreadable reply counts as an
    // expired session.
    if (failure.unreadable() || failure.expired())
        exits_.expire();
    else
        exits_.close();
}

} // namespace quelmarin::games::draw
