#pragma once

#include "games/wheel_card_race/andar_bahar/table_sounds.h"
#include "games/wheel_card_race/andar_bahar/view/table_view.h"
#include "session/visit.h"

#include <random>

namespace quelmarin::games::wheel_card_race::andar_bahar {

/// Shows a result card by card: the house card, a pause, then bahar and andar in turn.
class Deal {
public:
    /// `on_end` hears the side on which the match has landed.
    Deal(session::Visit& visit, TableView& view, const TableSounds& sounds, std::function<void(Side)> on_end);

    /// `cards` ends on its first card of the house card's rank.
    void distribute_winCard_fn(int house_card, std::vector<int> cards);
    /// Breaks off a running deal, without an end.
    void cancel();

private:
    void wincard_Movefn(PlayingCard& moving);
    void delayFunction();
    void card_distribution_fn();
    void land(PlayingCard& moving, Side side);

    session::Visit& visit_;
    TableView& view_;
    const TableSounds& sounds_;
    std::function<void(Side)> on_end_;
    std::mt19937_64 random_;
    std::vector<int> distributing_cards_;
    int card_distribution_no_ = 0;
};

} // namespace quelmarin::games::wheel_card_race::andar_bahar
