/*
 * Declares a list row that is built from one ticket's entry, keeps that ticket's id for the caller
 * to ask for, and can be marked as selected.
 */
#pragma once

#include "games/draw/panel/parts.h"

namespace quelmarin::games::draw {

/// One ticket of the ticket list.
class TicketRow : public stage::Node {
public:
    static constexpr double pitch = 50;
    static std::vector<Column> columns();

    TicketRow(const ItemList& list, const TicketHistoryEntry& ticket);

    const QString& Id() const { return id_; }
    void set_selected(bool selected);

private:
    void add_moment(const QString& stem, const Column& column, const QString& date_and_time);

    QString id_;
    stage::Clip& base_;
};

} // namespace quelmarin::games::draw
