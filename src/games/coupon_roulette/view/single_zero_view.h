#pragma once

#include "games/coupon_roulette/view/table_view.h"
#include "session/game_entry.h"

namespace quelmarin::games::roulette {

session::Emblem single_zero_emblem();

/// The wheel on the left, seen from above, and the board beside it.
class SingleZeroView : public TableView {
public:
    explicit SingleZeroView(session::Visit& visit);

    void show_time(int seconds_left) const;
    /// A missing or null entry leaves its slot as it is; one that is no number shows as its text.
    void show_history(std::span<const net::Json> history) const;

    stage::Node* winTip = nullptr;

private:
    void add_information(stage::Node& root, int round_length);
    void add_bottom_bar(stage::Node& root);

    ui::CountdownDial* timer_ = nullptr;
    std::vector<ui::ResultTile*> history_;
};

} // namespace quelmarin::games::roulette
