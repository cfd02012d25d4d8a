/*
 * Sells tickets, takes them back, settles them after their draw and pays their wins. A ticket's
 * state decides which step may follow, and each payment changes the state, so no ticket is
 * refunded or paid twice. Tickets are kept in the order of sale, which both the settlement and the
 * ticket codes rely on.
 */
#include "standin/games/draw/ticket_ledger.h"

#include <algorithm>

namespace quelmarin::standin {
namespace {

constexpr std::size_t first_ticket_number = 100'001;

// The balance is noted after the credit, so credit_after includes this payment.
void pay(Ticket& ticket, double amount, Ticket::State new_state)
{
    ticket.account->credit(amount);
    ticket.credit_after = ticket.account->balance();
    ticket.state = new_state;
}

} // namespace

TicketLedger::TicketLedger(House& house, const DrawSchedule& schedule, QString code_prefix)
    : house_(house), schedule_(schedule), code_prefix_(std::move(code_prefix))
{
}

const Ticket* TicketLedger::sell(Account& account, const net::Json& stakes, bool auto_claim)
{
    // Read before the debit in the condition below, which would otherwise already have lowered it.
    const double credit_before = account.balance();
    const auto read = read_stakes(stakes, DrawSchedule::position_count);
    if (schedule_.is_drawn(schedule_.running()) || !read || total_of(*read) <= 0 ||
        !account.debit(total_of(*read)))
        return nullptr;

    // No ticket is taken out of the list, cancelled ones included, so the size gives each a new
    // number.
    tickets_.push_back({.code = code_prefix_ + QString::number(first_ticket_number + tickets_.size()),
                        .account = &account,
                        .draw = schedule_.running(),
                        .stakes = *read,
                        .auto_claim = auto_claim,
                        .bought = house_.now(),
                        .credit_before = credit_before,
                        .credit_after = account.balance()});
    return &tickets_.back();
}

bool TicketLedger::cancel(Ticket& ticket)
{
    if (ticket.state != Ticket::State::awaiting_draw)
        return false;
    pay(ticket, total_of(ticket.stakes), Ticket::State::cancelled);
    return true;
}

bool TicketLedger::claim(Ticket& ticket)
{
    if (ticket.state != Ticket::State::unclaimed)
        return false;
    pay(ticket, ticket.win, Ticket::State::claimed);
    return true;
}

void TicketLedger::settle()
{
    // Sales go to the running draw, so draw ids never fall along the list. The loop can stop at
    // the first ticket not yet drawn and go on from there next time, which settles each ticket
    // once. Cancelled ones are passed over but still move the position on.
    for (; settled_ < tickets_.size() && schedule_.is_drawn(tickets_[settled_].draw); ++settled_) {
        Ticket& ticket = tickets_[settled_];
        if (ticket.state == Ticket::State::cancelled)
            continue;
        const auto [position, bonus] = schedule_.result_of(ticket.draw);
        ticket.win = ticket.stakes[position] * odds * bonus;
        ticket.state = ticket.win > 0 ? Ticket::State::unclaimed : Ticket::State::lost;
        // The win and state have to be set first, as claim reads both; it does nothing for a lost
        // ticket.
        if (ticket.auto_claim)
            claim(ticket);
    }
}

// Walks backwards, so the newest ticket comes first.
std::vector<Ticket*> TicketLedger::tickets_of(const Account& account)
{
    std::vector<Ticket*> found;
    for (auto ticket = tickets_.rbegin(); ticket != tickets_.rend(); ++ticket)
        if (ticket->account == &account)
            found.push_back(&*ticket);
    return found;
}

Ticket* TicketLedger::find(const Account& account, const QString& code)
{
    const auto found = std::ranges::find(tickets_, code, &Ticket::code);
    // Another account's ticket looks the same as an unknown code.
    return found != tickets_.end() && found->account == &account ? &*found : nullptr;
}

} // namespace quelmarin::standin
