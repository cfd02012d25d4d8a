/*
 * Works out what a round pays and how much of the dealt list is shown. The house card settles four
 * side bets and the winning side a fifth, and `winning_fn` adds them in that order.
 */
#include "games/wheel_card_race/andar_bahar/rules.h"

#include <algorithm>

namespace quelmarin::games::wheel_card_race::andar_bahar {

double win_value(int at)
{
    using namespace position;
    if (at < rank_count || at == seven)
        return 12;
    if (at == small || at == big)
        return 2;
    // Ranks have returned above, so up to clubs leaves just the suits; colours and sides pay 1.95.
    return at <= clubs ? 3.75 : 1.95;
}

double maxvalue(int at)
{
    return at == position::andar || at == position::bahar ? 60000 : 10000;
}

std::array<int, 4> side_bets_won_by(int house_card)
{
    using namespace position;
    const Suit suit = suit_of(house_card);
    const int rank = rank_of(house_card);
    // House card 20 is the seven of dice: 100 on each of its four positions returns 375 + 195 +
    // 1200 + 1200 = 2970.
    return {of(suit), is_red(suit) ? red : black, of_rank(rank), rank < 7 ? small : rank == 7 ? seven : big};
}

double winCheck_fn(std::span<const double> stakes, int house_card)
{
    double sum = 0;
    for (const int at : side_bets_won_by(house_card))
        sum += stakes[at] * win_value(at);
    return sum;
}

double winning_fn(std::span<const double> stakes, int house_card, Side winner)
{
    const int at = position::of(winner);
    return winCheck_fn(stakes, house_card) + stakes[at] * win_value(at);
}

std::vector<int> cards_to_deal(std::span<const int> cards, int house_card)
{
    const auto match = std::ranges::find(cards, rank_of(house_card), rank_of);
    if (match == cards.end())
        return {};
    // For house card 20, the list 3, 18, 33, 9 is cut after 33, which is also a seven.
    return {cards.begin(), match + 1};
}

} // namespace quelmarin::games::wheel_card_race::andar_bahar
