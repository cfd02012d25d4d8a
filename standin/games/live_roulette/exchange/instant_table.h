#pragma once

#include "standin/house.h"

#include <deque>

namespace quelmarin::standin {

/// An instant game: it answers `smart_init` and `smart_buy`, and keeps each player's history.
class InstantTable {
public:
    struct Spin {
        int number = 0;
        int bonus = 1;
    };

    struct Rules {
        QString game_code;
        std::size_t positions = 0;
        std::size_t history_length = 0;
        /// The replies name the multipliers too.
        bool has_bonus = false;
        std::function<Spin(Random&)> draw;
        /// What the stakes return, the multiplier included.
        std::function<double(const Stakes&, const Spin&)> payout;
    };

    InstantTable(House& house, Rules rules);
    InstantTable(const InstantTable&) = delete;
    InstantTable& operator=(const InstantTable&) = delete;

private:
    struct Player {
        int play_count = 0;
        std::deque<Spin> history; ///< Newest last.
    };

    /// A newcomer finds a full history, as at a table that others have played.
    Player& player_of(const Account& account);
    QJsonObject state_of(const Account& account);
    QJsonObject smart_buy(Account& account, const Fields& form);

    Rules rules_;
    Random random_;
    std::map<int, Player> players_; ///< By player id.
};

} // namespace quelmarin::standin
