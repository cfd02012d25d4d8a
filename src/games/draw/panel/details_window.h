#pragma once

#include "games/draw/panel/parts.h"

namespace quelmarin::games::draw {

/// The stakes of one ticket, over the ticket list.
class DetailsWindow : public stage::Node {
public:
    explicit DetailsWindow(const Skin& skin);

    void show_details(const TicketDetails& details);
    void clear() { list_.clear(); }

private:
    const Skin& skin_;
    ItemList list_;
};

} // namespace quelmarin::games::draw
