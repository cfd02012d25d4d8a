#pragma once

#include "games/stakes.h"

#include <array>
#include <optional>

namespace quelmarin::games::draw {

/// Numbered 1 to 12 on the screen, and 0 to 11 in the code and on the wire.
inline constexpr int position_count = 12;

/// The position that `index` names, if the board has one there.
inline std::optional<int> drawn_position(double index)
{
    if (index >= 0 && index < position_count && index == static_cast<int>(index))
        return static_cast<int>(index);
    return std::nullopt;
}

inline constexpr double minVal = 1;
inline constexpr double maxVal = 5000;
inline constexpr double max_total = 1'000'000;

/// The stakes of one draw, each with the steps that built it, so that they can be undone.
class DrawBoard {
public:
    enum class Refusal { none, credit, position_limit, total_limit, minimum };

    /// Which buttons light up.
    struct Offers {
        bool double_up = false;
        bool clear_and_bet = false;
        bool repeat = false;
    };

    explicit DrawBoard(Purse purse) : purse_(purse), stakes_(position_count, purse) {}

    std::span<const double> values() const { return stakes_.values(); }
    Offers offers() const;

    Refusal place(int position, double chip);
    /// Each of these returns whether it changed anything.
    bool undo(int position);
    /// Needs credit for twice the total, and knows no limits.
    bool double_up();
    bool repeat();

    /// Gives all stakes back.
    void take_back_all();
    /// Empties the board and gives nothing back.
    void clear();
    /// Makes the stakes what `repeat` puts back.
    void remember() { stakes_.remember(); }

private:
    void record_step(std::span<const double> amounts);

    Purse purse_;
    Stakes stakes_;
    std::array<std::vector<double>, position_count> bet_array_;
};

} // namespace quelmarin::games::draw
