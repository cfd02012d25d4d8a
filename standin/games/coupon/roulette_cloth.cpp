/*
 * Lists the numbers that each position of a roulette cloth covers. Both cloths share one recipe
 * and differ in the positions around zero and in the count of single numbers. The order of the
 * steps is the order of the positions, so moving a step would pair stakes with other covers. The
 * single-zero cloth has 156 positions, the double-zero one 160.
 */
#include "standin/games/coupon/roulette_cloth.h"

namespace quelmarin::standin {

namespace {

Cover cover(std::initializer_list<int> numbers)
{
    Cover all;
    for (const int number : numbers)
        all.set(number);
    return all;
}

Cover run(int first, int count, int step = 1)
{
    Cover all;
    for (int i = 0; i < count; ++i)
        all.set(first + i * step);
    return all;
}

std::vector<Cover> cloth(std::vector<Cover> trios, int pockets, const std::vector<Cover>& zero_splits)
{
    std::vector<Cover> covers = std::move(trios);
    // Lays the shapes down `count` times, each time `step` numbers further on.
    const auto slide = [&covers](const std::vector<Cover>& shapes, int count, int step) {
        for (int i = 0; i < count; ++i)
            for (const Cover& shape : shapes)
                covers.push_back(shape << (i * step));
    };
    slide({cover({0})}, pockets, 1);
    covers.insert(covers.end(), zero_splits.begin(), zero_splits.end());
    slide({cover({1, 2}), cover({2, 3})}, 12, 3);
    // Pairs down a column, one column after the other: {1, 4}, {4, 7} up to {31, 34}, then {2, 5}
    // and so on.
    for (int column = 1; column <= 3; ++column)
        slide({run(column, 2, 3)}, 11, 3);
    slide({cover({1, 2, 4, 5}), cover({2, 3, 5, 6})}, 11, 3);
    slide({run(1, 3)}, 12, 3);
    slide({run(1, 6)}, 11, 3);
    slide({run(1, 12, 3)}, 3, 1);
    slide({run(1, 12)}, 3, 12);
    slide({run(1, 18)}, 2, 18);
    slide({run(1, 18, 2)}, 2, 1);
    // Red has 18 numbers: 1 to 9 odd, 12 to 18 even, 19 to 27 odd and 30 to 36 even. The xor
    // leaves the other 18 of 1 to 36 as black.
    const Cover red = run(1, 5, 2) | run(12, 4, 2) | run(19, 5, 2) | run(30, 4, 2);
    covers.push_back(red);
    covers.push_back(run(1, 36) ^ red);
    return covers;
}

} // namespace

std::vector<Cover> single_zero_cloth()
{
    return cloth({cover({0, 1, 2}), cover({0, 2, 3})}, 37, {cover({0, 1}), cover({0, 2}), cover({0, 3})});
}

std::vector<Cover> double_zero_cloth()
{
    return cloth({cover({0, 1, 2}), cover({0, 2, 37}), cover({2, 3, 37})}, 38,
                 {cover({0, 1}), cover({0, 2}), cover({2, 37}), cover({3, 37}), cover({0, 37})});
}

} // namespace quelmarin::standin
