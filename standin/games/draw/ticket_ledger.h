#pragma once

#include "standin/games/draw/draw_schedule.h"

#include <deque>

namespace quelmarin::standin {

struct Ticket {
    enum class State { awaiting_draw, lost, unclaimed, claimed, cancelled };

    QString code;
    Account* account;
    DrawSchedule::Id draw;
    Stakes stakes;
    bool auto_claim;
    QDateTime bought;
    double credit_before;
    double credit_after; ///< The balance when the ticket last moved it.
    State state = State::awaiting_draw;
    double win = 0;
};

/// Every ticket of one draw game, and every movement of points that they cause.
class TicketLedger {
public:
    /// A winning stake comes back this many times, before the multiplier.
    static constexpr double odds = 10;

    TicketLedger(House& house, const DrawSchedule& schedule, QString code_prefix);

    /// For the running draw. Null if that has been drawn, or the stakes are empty, malformed or not covered.
    const Ticket* sell(Account& account, const net::Json& stakes, bool auto_claim);
    /// Each returns whether the ticket was in the state for it.
    bool cancel(Ticket& ticket);
    bool claim(Ticket& ticket);
    /// Decides the tickets whose draw has been made.
    void settle();

    /// Newest first.
    std::vector<Ticket*> tickets_of(const Account& account);
    /// Null unless it is the account's own.
    Ticket* find(const Account& account, const QString& code);

private:
    House& house_;
    const DrawSchedule& schedule_;
    QString code_prefix_;
    std::deque<Ticket> tickets_;
    std::size_t settled_ = 0; ///< The tickets before this one are past their draw.
};

} // namespace quelmarin::standin
