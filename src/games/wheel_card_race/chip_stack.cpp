/*
 * Breaks a stake down into chips and draws them at a betting position. ChipStack::display passes
 * the amount to the design's arrange function, one_column or two_columns in the ready-made
 * designs, and adds a node for each chip it gets back.
 */
#include "games/wheel_card_race/chip_stack.h"

#include "net/numbers.h"
#include "ui/chips.h"

#include <cmath>

namespace quelmarin::games::wheel_card_race {
namespace {

// Takes each denomination as often as it fits, so the list must run from high to low. With 5 and 2
// last, 8 gives a 5 and a 2, and the remaining 1 is dropped.
std::vector<StackedChip> split(double value, std::initializer_list<int> denominations)
{
    std::vector<StackedChip> chips;
    for (const int val : denominations) {
        for (; value >= val; value -= val)
            chips.push_back({val, {}});
    }
    return chips;
}

} // namespace

std::vector<StackedChip> one_column(double value)
{
    std::vector<StackedChip> chips = split(value, {500, 100, 50, 10, 5, 2});
    int below = 0;
    for (StackedChip& chip : chips)
        chip.position = {0, -(below++ + 0.01)};
    return chips;
}

std::vector<StackedChip> two_columns(double value, double maxvalue)
{
    constexpr double rise = 0.4;
    const double spread = value <= maxvalue / 2 ? 0 : 20;

    std::vector<StackedChip> chips = split(value, {500, 100, 50, 10, 5});
    double sum = 0;
    int left = 0;
    int right = 0;
    for (StackedChip& chip : chips) {
        sum += chip.val;
        // With a value of 300 and a maxvalue of 400, three chips of 100 reach sums of 100, 200 and
        // 300: two go left, the third right.
        chip.position = sum <= std::floor(maxvalue / 2) ? QPointF(-spread, -rise * left++)
                                                        : QPointF(spread, -rise * right++);
    }
    return chips;
}

ChipStack::Design ChipStack::Design::spin_wheel(double scale, double radius)
{
    // display scales the node, so the division keeps the drawn radius as given.
    return {"s2wproCoin", one_column, scale, radius / scale};
}

ChipStack::Design ChipStack::Design::andar_bahar(double maxvalue, double radius)
{
    return {"abCoin", [maxvalue](double value) { return two_columns(value, maxvalue); }, 1, radius};
}

void ChipStack::display(double value)
{
    bet_txt_.set_text(value > 0 ? net::plain(value) : QString());
    // Without this, every call would add its chips to those already standing.
    for (stage::Node* coin : std::exchange(coins_array_, {}))
        position_.remove(*coin);

    for (const StackedChip& chip : design_.arrange(value)) {
        stage::Node& coin = position_.add(design_.symbol + QString::number(chip.val), chip.position,
                                          ui::chip_art(chip.val, design_.radius));
        coin.set_scale(design_.scale);
        coins_array_.push_back(&coin);
    }
}

} // namespace quelmarin::games::wheel_card_race
