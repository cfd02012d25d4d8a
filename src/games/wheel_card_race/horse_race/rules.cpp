#include "games/wheel_card_race/horse_race/rules.h"

#include <numeric>

namespace quelmarin::games::wheel_card_race::horse_race {

std::array<int, horse_count> ranking(const PerHorse& x)
{
    std::array<int, horse_count> order;
    std::iota(order.begin(), order.end(), 0);
    // An exchange sort: no library sort leaves level horses in the same order.
    for (int i = 0; i < horse_count; ++i) {
        for (int j = i + 1; j < horse_count; ++j) {
            if (x[order[i]] < x[order[j]])
                std::swap(order[i], order[j]);
        }
    }
    return order;
}

} // namespace quelmarin::games::wheel_card_race::horse_race
