#pragma once

#include "net/json.h"
#include "stage/text.h"

namespace quelmarin::games::live_roulette {

/// The last results in a row, the newest on the right. Its position is the middle of the first slot.
class HistoryStrip : public stage::Node {
public:
    static constexpr std::size_t slot_count = 13;

    HistoryStrip();

    /// Entry k goes into slot k. Slots without an entry are empty.
    void displayHistory_fn(const net::History& history);

private:
    /// A number stands in the text of its colour, and the other two are empty.
    struct Slot {
        stage::Node* tile;
        stage::TextField *red, *green, *black;
    };

    static void fill(const Slot& slot, std::optional<double> entry, bool newest);

    std::vector<Slot> slots_;
};

} // namespace quelmarin::games::live_roulette
