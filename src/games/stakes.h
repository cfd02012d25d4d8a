#pragma once

#include <limits>
#include <span>
#include <vector>

namespace quelmarin::games {

/// The figures of the session record that move with the stakes.
struct Purse {
    double& player_credit;
    double& total_bet;
    double& previous_total;
};

template <class Record>
Purse purse_of(Record& record)
{
    return {record.player_credit, record.total_bet, record.previous_total};
}

/// The stakes on a board, by wire index. Points only ever move between the credit and the board, so
/// no game does this arithmetic itself. What a game allows, and says when it refuses, is its own.
class Stakes {
public:
    static constexpr double no_limit = std::numeric_limits<double>::infinity();

    enum class Refusal { none, credit, limit };

    Stakes(std::size_t positions, Purse purse) : purse_(purse), value_(positions), rebet_value_(positions) {}

    std::size_t size() const { return value_.size(); }
    double operator[](std::size_t position) const { return value_[position]; }
    std::span<const double> values() const { return value_; }
    /// The stakes as they were last remembered.
    std::span<const double> rebet_values() const { return rebet_value_; }

    bool can_afford(double amount) const { return amount <= purse_.player_credit; }
    /// Why `amount` more cannot go on the position; the credit is tested first.
    Refusal refusal(std::size_t position, double amount, double limit = no_limit) const;
    void place(std::size_t position, double amount);
    /// Places the amount unless there is a refusal.
    Refusal try_place(std::size_t position, double amount, double limit = no_limit);

    /// Gives back the position's stake, or at most `amount` of it. Returns what it gave.
    double take_back(std::size_t position, double amount = no_limit);
    void take_back_all();

    /// Places every stake a second time.
    void double_all();

    /// Makes the stakes and their total what `repeat` puts back.
    void remember();
    /// There is something to repeat, and the credit covers it.
    bool can_repeat() const { return purse_.previous_total > 0 && can_afford(purse_.previous_total); }
    /// Gives back what is on the board and places the remembered stakes.
    void repeat();

    /// Shows stakes that the server already holds: the purse stays as it is. Positions that the list
    /// does not reach are empty.
    void resume(std::span<const double> stakes);
    /// Empties the board and the total without giving anything back: the stakes have been played.
    void clear();

private:
    Purse purse_;
    std::vector<double> value_;
    std::vector<double> rebet_value_;
};

} // namespace quelmarin::games
