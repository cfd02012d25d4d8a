/*
 * Answers the requests of the two draw games, each with its own schedule of one-minute draws and
 * its own ledger of tickets. Each request first settles the tickets whose draw has been drawn, and
 * then a method of the desk builds the reply from schedule and ledger. A timer settles once a
 * minute as well, so automatic claims are paid without a request. Sales, cancellations and claims
 * go through the ledger, which moves the money; the other answers only read.
 */
#include "standin/games/draw/draw_desk.h"

#include "standin/games/draw/ticket_ledger.h"

#include <algorithm>

namespace quelmarin::standin {
namespace {

constexpr int history_length = 14;
constexpr int page_length = 50;
/// For this long into a draw, a question for the result still means the draw before.
constexpr int late_poll_seconds = 10;
/// The agent's share of the stakes.
constexpr double commission_rate = 0.02;

constexpr auto time_format = "hh:mm";
constexpr auto moment_format = "yyyy-MM-dd hh:mm:ss";

// A ticket that awaits its draw and one with an unclaimed win both read "PENDING". In a ticket's
// entry, win_number tells the two apart, as it is null until the draw.
QString status_of(const Ticket& ticket)
{
    switch (ticket.state) {
    case Ticket::State::lost:
        return "NO WIN";
    case Ticket::State::claimed:
        return "DONE";
    case Ticket::State::cancelled:
        return "CANCELLED";
    case Ticket::State::awaiting_draw:
    case Ticket::State::unclaimed:
        break;
    }
    return "PENDING";
}

// A cancelled ticket got its stakes back, so it counts as nothing played.
double played_of(const Ticket& ticket)
{
    return ticket.state == Ticket::State::cancelled ? 0 : total_of(ticket.stakes);
}

// Goes by the day of purchase, both ends included, not by the day of the draw. An unreadable start
// needs its own check, because an invalid QDate sorts before the valid ones and would let all
// tickets through; an unreadable end drops them all by the same order.
void keep_bought_in_period(std::vector<Ticket*>& tickets, const Fields& form)
{
    const QDate from = QDate::fromString(form["date_from"], Qt::ISODate);
    const QDate to = QDate::fromString(form["date_to"], Qt::ISODate);
    std::erase_if(tickets, [&](const Ticket* ticket) {
        return !from.isValid() || ticket->bought.date() < from || ticket->bought.date() > to;
    });
}

/// Answers the requests of one draw game.
class DrawDesk {
public:
    DrawDesk(House& house, const QString& game_code, const QString& ticket_prefix);

private:
    QJsonObject load(Account& account, const Fields&);
    QJsonObject tell_time(Account&, const Fields&);
    QJsonObject sell(Account& account, const Fields& form);
    QJsonObject tell_outcome(Account& account, const Fields&);
    QJsonObject cancel(Account& account, const Fields& form);
    QJsonObject claim(Account& account, const Fields& form);
    QJsonObject claim_all(Account& account, const Fields&);
    QJsonObject list_results(Account&, const Fields& form);
    QJsonObject tell_details(Account& account, const Fields& form);
    QJsonObject list_tickets(Account& account, const Fields& form);
    QJsonObject report(Account& account, const Fields& form);

    QJsonObject with_history(QJsonObject reply, DrawSchedule::Id newest) const;
    QJsonObject entry_of(const Ticket& ticket) const;
    QJsonValue win_number_of(const Ticket& ticket) const;

    // The ledger is built from the schedule, so the schedule has to be declared before it. The
    // timer comes last and is destroyed first, ahead of the ledger that its callbacks use.
    DrawSchedule schedule_;
    TicketLedger ledger_;
    stage::Timer settler_;
};

DrawDesk::DrawDesk(House& house, const QString& game_code, const QString& ticket_prefix)
    : schedule_(house, game_code), ledger_(house, schedule_, ticket_prefix), settler_(house.clock())
{
    // Settling ahead of the answer is what lets the methods trust a ticket's state: a claim finds
    // a fresh win, and a cancellation no longer finds a drawn ticket waiting.
    const auto serve = [&](const char* endpoint, QJsonObject (DrawDesk::*answer)(Account&, const Fields&)) {
        house.serve(endpoint, game_code, [this, answer](Account& account, const Fields& form) {
            ledger_.settle();
            return (this->*answer)(account, form);
        });
    };
    serve("game_start", &DrawDesk::load);
    serve("time_adj", &DrawDesk::tell_time);
    serve("room_lot", &DrawDesk::sell);
    serve("room_win", &DrawDesk::tell_outcome);
    serve("coupon_rem", &DrawDesk::cancel);
    serve("prize_pay", &DrawDesk::claim);
    serve("allprize_pay", &DrawDesk::claim_all);
    serve("winning_pos", &DrawDesk::list_results);
    serve("coupon_details", &DrawDesk::tell_details);
    serve("player_datas", &DrawDesk::list_tickets);
    serve("accounts_datas", &DrawDesk::report);

    // A player who has left the game is paid all the same.
    settler_.start_once(DrawSchedule::drawn_after * 1s, [this] {
        ledger_.settle();
        // Repeats from the first settlement, so the calls come 54, 114, 174 seconds after the desk
        // opens, and so on. Starting the repetition at once would settle at 60 seconds instead,
        // after the late part of each draw.
        settler_.start_repeating(DrawSchedule::period * 1s, [this] { ledger_.settle(); });
    });
}

QJsonObject DrawDesk::load(Account& account, const Fields&)
{
    // The reply treats the draw before the running one as the last, even in the final seconds,
    // when the running one counts as drawn.
    const DrawSchedule::Id running = schedule_.running();
    return with_history(granted({{"balance", account.balance()},
                                 {"last_win_number", schedule_.result_of(running - 1).position},
                                 {"game_total_counter", DrawSchedule::period},
                                 {"game_counter", schedule_.seconds_gone()},
                                 {"play_count", running - 1},
                                 {"next_drawtime", schedule_.end_of(running).toString(time_format)}}),
                        running - 1);
}

QJsonObject DrawDesk::tell_time(Account&, const Fields&)
{
    return granted({{"game_counter", schedule_.seconds_gone()}});
}

QJsonObject DrawDesk::sell(Account& account, const Fields& form)
{
    // Only the text "true" asks for an automatic claim. A closed draw, unreadable stakes, a total
    // of 0 and too small a balance all come back as null and get the same refusal.
    const Ticket* ticket = ledger_.sell(account, form.json("bet_values"), form["auto_claim"] == "true");
    return ticket ? granted({{"coupon_code", ticket->code}}) : stakes_refused();
}

QJsonObject DrawDesk::tell_outcome(Account& account, const Fields&)
{
    // From second 54 on, this is the running draw; before that, the one before it. So seconds 0 to
    // 9 still tell the previous draw, seconds 10 to 53 put the client on hold, and seconds 54 to
    // 59 tell the running one.
    const DrawSchedule::Id draw = schedule_.last_drawn();
    if (draw != schedule_.running() && schedule_.seconds_gone() >= late_poll_seconds)
        return on_hold();

    // A ticket keeps its win after a claim, so one that was claimed automatically a moment ago
    // still counts.
    double won = 0;
    for (const Ticket* ticket : ledger_.tickets_of(account))
        won += ticket->draw == draw ? ticket->win : 0;
    const auto [position, bonus] = schedule_.result_of(draw);
    return with_history(granted({{"balance", account.balance()},
                                 {"win_number", position},
                                 {"bonus", bonus},
                                 {"play_count", draw},
                                 {"next_coupon_time", schedule_.end_of(draw + 1).toString(time_format)},
                                 {"total_coupon_amount", won}}),
                        draw);
}

QJsonObject DrawDesk::cancel(Account& account, const Fields& form)
{
    Ticket* ticket = ledger_.find(account, form["coupon_code"]);
    // An unknown code, another account's ticket and a ticket that no longer awaits its draw get
    // the same refusal.
    if (!ticket || !ledger_.cancel(*ticket))
        return refused("This ticket cannot be cancelled");
    return granted({{"balance", account.balance()}});
}

QJsonObject DrawDesk::claim(Account& account, const Fields& form)
{
    Ticket* ticket = ledger_.find(account, form["coupon_code"]);
    if (!ticket || !ledger_.claim(*ticket))
        return refused("This ticket has no win to claim");
    return granted({{"balance", account.balance()}});
}

QJsonObject DrawDesk::claim_all(Account& account, const Fields&)
{
    bool paid = false;
    // The compound assignment calls claim for each ticket; a short-circuiting "or" would stop
    // paying after the first win.
    for (Ticket* ticket : ledger_.tickets_of(account))
        paid |= ledger_.claim(*ticket);
    return paid ? granted({{"balance", account.balance()}}) : refused("There is no win to claim");
}

QJsonObject DrawDesk::list_results(Account&, const Fields& form)
{
    // Slashes here, unlike the ISO dates of the ticket lists and the report.
    const QDate day = QDate::fromString(form["date"], "yyyy/MM/dd");
    if (!day.isValid())
        return refused("Invalid Date");
    QJsonArray data;
    // A day with no draws yet, such as tomorrow, gives an empty list in a granted reply.
    for (const DrawSchedule::Id draw : schedule_.drawn_on(day)) {
        const auto [position, bonus] = schedule_.result_of(draw);
        data.append(QJsonObject{{"result_time", schedule_.end_of(draw).toString(time_format)},
                                {"number", position},
                                {"bonus", bonus}});
    }
    return granted({{"data", data}});
}

QJsonObject DrawDesk::tell_details(Account& account, const Fields& form)
{
    const Ticket* ticket = ledger_.find(account, form["coupon_code"]);
    if (!ticket)
        return refused("Unknown Ticket");
    return granted({{"coupon_details", json_list(ticket->stakes)},
                    {"win_number", win_number_of(*ticket)},
                    {"win_amount", ticket->win}});
}

QJsonObject DrawDesk::list_tickets(Account& account, const Fields& form)
{
    std::vector<Ticket*> tickets = ledger_.tickets_of(account);
    if (form["all"] != "2")
        keep_bought_in_period(tickets, form);
    if (form["unclaimed"] == "2")
        std::erase_if(tickets,
                      [](const Ticket* ticket) { return ticket->state != Ticket::State::unclaimed; });

    const int count = static_cast<int>(tickets.size());
    // Rounds up: 101 tickets make 3 pages, the last with one ticket. No tickets still make one
    // page, which also keeps the bounds of the clamp below in order.
    const int pages = std::max(1, (count + page_length - 1) / page_length);
    // Clamped as a double before the cast, so a huge page number cannot overflow the int. A
    // missing page means the first, and a fraction is cut off.
    const int page = static_cast<int>(std::clamp<double>(form.json("page").number().value_or(1), 1, pages));
    QJsonArray data;
    for (int i = (page - 1) * page_length; i < std::min(count, page * page_length); ++i)
        data.append(entry_of(*tickets[i]));
    return granted(
        {{"data", data}, {"current_page", page}, {"total_pages", pages}, {"total_summary_act", count}});
}

QJsonObject DrawDesk::report(Account& account, const Fields& form)
{
    std::vector<Ticket*> tickets = ledger_.tickets_of(account);
    keep_bought_in_period(tickets, form);

    // Tickets whose draw is still to come count as played with no win yet, so the profit can fall
    // once they are settled.
    double played = 0, won = 0, claimed = 0;
    for (const Ticket* ticket : tickets) {
        played += played_of(*ticket);
        won += ticket->win;
        claimed += ticket->state == Ticket::State::claimed ? ticket->win : 0;
    }
    // Taken from the stakes, not from the profit. With 100 played, 30 won and 20 claimed, 10 is
    // unclaimed, the profit 70, the commission 2 and the sum to pay 68.
    const double commission = played * commission_rate;
    return granted({{"date_from", form["date_from"]},
                    {"date_to", form["date_to"]},
                    {"player_name", account.name()},
                    {"total_coupon_amt", played},
                    {"total_win_amt", won},
                    {"total_claim_amt", claimed},
                    {"total_unclaim_amt", won - claimed},
                    {"total_profit", played - won},
                    {"parent_profit", commission},
                    {"total_to_pay", played - won - commission}});
}

QJsonObject DrawDesk::with_history(QJsonObject reply, DrawSchedule::Id newest) const
{
    QJsonArray numbers, bonuses, times;
    // The three lists are filled side by side, newest first, so the same index means the same draw
    // in each.
    for (DrawSchedule::Id draw = newest; draw > newest - history_length; --draw) {
        const auto [position, bonus] = schedule_.result_of(draw);
        numbers.append(position);
        bonuses.append(bonus);
        times.append(schedule_.end_of(draw).toString(time_format));
    }
    reply["history_number"] = numbers;
    reply["history_bonus"] = bonuses;
    reply["history_time"] = times;
    return reply;
}

// The amount played stays the full stakes even for a cancelled ticket, while its profit counts
// them as 0.
QJsonObject DrawDesk::entry_of(const Ticket& ticket) const
{
    return {{"coupon_code", ticket.code},
            {"play_count", ticket.draw},
            {"credit_before_play", ticket.credit_before},
            {"play_amount", total_of(ticket.stakes)},
            {"win_amount", ticket.win},
            {"coupon_profit", played_of(ticket) - ticket.win},
            {"credit_after_claim", ticket.credit_after},
            {"status", status_of(ticket)},
            {"win_number", win_number_of(ticket)},
            {"bonus", schedule_.is_drawn(ticket.draw) ? schedule_.result_of(ticket.draw).bonus : 1},
            {"coupon_time", schedule_.end_of(ticket.draw).toString(moment_format)},
            {"coupon_buy_time", ticket.bought.toString(moment_format)}};
}

// The schedule can compute the result of a future draw as well, so this check keeps the number
// from being told early. Until the draw it is null; the bonus in entry_of is guarded likewise and
// shows 1.
QJsonValue DrawDesk::win_number_of(const Ticket& ticket) const
{
    return schedule_.is_drawn(ticket.draw) ? schedule_.result_of(ticket.draw).position : QJsonValue();
}

} // namespace

// The letters start the ticket codes. Each desk counts its own tickets, so the first ones are
// R100001 and D100001.
void open_draw_games(House& house)
{
    house.open<DrawDesk>("G-9", "R");
    house.open<DrawDesk>("G-10", "D");
}

} // namespace quelmarin::standin
