#include "standin/games/wheel_card_race/andar_bahar.h"

#include "standin/games/wheel_card_race/action_room.h"

#include <algorithm>
#include <numeric>

namespace quelmarin::standin {
namespace {

constexpr int ranks = 13;
constexpr int history_length = 5;

/// Where each kind of bet begins among the stakes.
enum Bets {
    on_rank = 0,
    on_suit = ranks,
    on_colour = 17,
    on_small = 19,
    on_seven,
    on_big,
    on_andar,
    on_bahar,
    bet_count
};

struct Hand {
    int house_card;
    /// Bahar gets the first, and the last is the match.
    std::vector<int> dealt;

    bool andar_wins() const { return dealt.size() % 2 == 0; }
};

Hand deal(Random& random)
{
    std::vector<int> deck(4 * ranks);
    std::iota(deck.begin(), deck.end(), 1);
    random.shuffle(deck);
    const auto match = std::find_if(deck.begin() + 1, deck.end(),
                                    [&](int card) { return card % ranks == deck.front() % ranks; });
    return {deck.front(), {deck.begin() + 1, match + 1}};
}

/// Clients check the win to the last bit, and add in this order.
double payout(const Stakes& stakes, const Hand& hand)
{
    const int suit = (hand.house_card - 1) / ranks;
    const int rank = hand.house_card - suit * ranks;
    double win = stakes[on_suit + suit] * 3.75;
    win += stakes[on_colour + suit / 2] * 1.95;
    win += stakes[on_rank + rank - 1] * 12;
    win += rank == 7 ? stakes[on_seven] * 12 : stakes[rank < 7 ? on_small : on_big] * 2;
    return win + stakes[hand.andar_wins() ? on_andar : on_bahar] * 1.95;
}

/// A client drops a round that starts before it has dealt the last card and shown the win.
stage::Duration show_length(const Hand& hand)
{
    constexpr auto house_card = 2300ms;
    constexpr auto slowest_card = 700ms;
    constexpr auto win_display = 5s;
    return house_card + slowest_card * std::ssize(hand.dealt) + win_display;
}

class AndarBahar {
public:
    explicit AndarBahar(House& house)
        : random_(house.random(game_code)), room_(house, {.game_code = game_code,
                                                          .role = SocketRole::andar_bahar,
                                                          .countdown = 60s,
                                                          .positions = bet_count,
                                                          .bets = ActionRoom::andar_bahar_set,
                                                          .histories = [this] { return histories(); },
                                                          .draw = [this] { return draw(); }})
    {
    }

private:
    static constexpr auto game_code = "G-14";

    QJsonObject histories()
    {
        while (house_cards_.size() < history_length)
            record(deal(random_));
        return {{"history", house_cards_}, {"abhistory", sides_}};
    }

    ActionRoom::Result draw()
    {
        const Hand hand = deal(random_);
        record(hand);
        house_cards_.removeFirst();
        sides_.removeFirst();
        return {.payout = [hand](const Stakes& stakes) { return payout(stakes, hand); },
                .message = {{"message", "win_values"},
                            {"winning_card_no", hand.house_card},
                            {"winning_side", hand.andar_wins() ? "andar" : "bahar"},
                            {"distributing_cards", json_list(hand.dealt)}},
                .pause = show_length(hand)};
    }

    void record(const Hand& hand)
    {
        house_cards_.append(hand.house_card);
        sides_.append(hand.andar_wins() ? 1 : 0);
    }

    Random random_;
    QJsonArray house_cards_;
    QJsonArray sides_;
    ActionRoom room_;
};

} // namespace

void open_andar_bahar(House& house)
{
    house.open<AndarBahar>();
}

} // namespace quelmarin::standin
