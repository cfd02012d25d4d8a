#pragma once

#include <array>
#include <span>
#include <vector>

namespace quelmarin::games::wheel_card_race::andar_bahar {

inline constexpr int round_length = 60;
inline constexpr int last_chance_mark = 10;
inline constexpr int history_length = 5;
inline constexpr std::array chips{5, 10, 50, 100, 500};

// A card is a number from 1 to 52: the four suits in turn, each from the ace to the king.

inline constexpr int rank_count = 13;
inline constexpr int card_count = 52;

/// Dice is the game's name for diamonds.
enum class Suit { hearts, dice, spade, clubs };
enum class Side { andar, bahar };

constexpr int rank_of(int card)
{
    return (card - 1) % rank_count + 1;
}
constexpr Suit suit_of(int card)
{
    return static_cast<Suit>((card - 1) / rank_count);
}
constexpr bool is_red(Suit suit)
{
    return suit == Suit::hearts || suit == Suit::dice;
}

/// The positions, numbered as on the wire. The thirteen ranks come first.
namespace position {

enum : int { hearts = rank_count, dice, spade, clubs, red, black, small, seven, big, andar, bahar, count };

constexpr int of_rank(int rank)
{
    return rank - 1;
}
constexpr int of(Suit suit)
{
    return hearts + static_cast<int>(suit);
}
constexpr int of(Side side)
{
    return side == Side::andar ? andar : bahar;
}

/// The order in which a double serves them, which tells when the credit runs short.
inline constexpr std::array<int, count> table_order{0,      1,    2,     3,     4,   5,     6,     7,
                                                    8,      9,    10,    11,    12,  small, seven, big,
                                                    hearts, dice, spade, clubs, red, black, andar, bahar};

} // namespace position

/// A winning position returns its stake times this.
double win_value(int position);
double maxvalue(int position);

/// The four positions that the house card decides: its suit, colour, rank and range.
std::array<int, 4> side_bets_won_by(int house_card);
/// What the side bets return on that house card.
double winCheck_fn(std::span<const double> stakes, int house_card);
/// The round's whole return. A server's win must equal it to the last bit, so the order of adding counts.
double winning_fn(std::span<const double> stakes, int house_card, Side winner);

/// The deal ends on the first card of the house card's rank, so the cards after it are never dealt.
/// Empty when no card has that rank.
std::vector<int> cards_to_deal(std::span<const int> cards, int house_card);
/// Where the card goes that is dealt `ordinal`th, counting from 1.
constexpr Side side_of_card(int ordinal)
{
    return ordinal % 2 == 1 ? Side::bahar : Side::andar;
}

/// A win is counted up through its last 25 points only.
constexpr double count_up_start(double win)
{
    return win > 25 ? win - 25 : 0;
}

} // namespace quelmarin::games::wheel_card_race::andar_bahar
