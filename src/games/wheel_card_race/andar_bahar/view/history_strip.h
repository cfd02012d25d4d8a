#pragma once

#include "games/wheel_card_race/andar_bahar/view/playing_card.h"

namespace quelmarin::games::wheel_card_race::andar_bahar {

struct PastRound {
    std::optional<int> house_card;
    Side winner;
};

/// The house cards of the last rounds, each over the side that won.
class HistoryStrip : public stage::Node {
public:
    HistoryStrip();

    /// `rounds` ends with the newest. Of more than there are slots, the oldest are left out.
    void displayhistory_fn(std::span<const PastRound> rounds);

private:
    struct Slot {
        PlayingCard& card;
        stage::Clip& side; ///< Frame 1 andar, frame 2 bahar.
    };

    std::vector<Slot> slots_;
    stage::Node& newest_frame_;
};

} // namespace quelmarin::games::wheel_card_race::andar_bahar
