/*
 * Builds the bet positions of both boards and answers questions about numbers, colours and
 * returns. `make_board` appends the positions group by group, and that order is a contract,
 * because stakes, spots and the wire all use the index. The numbers in a position stay ascending,
 * with 37 for the double zero last: `covers` runs a binary search on them, and the geometry reads
 * the first and last as the extremes. Each board is built on first use and lives until the program
 * ends.
 */
#include "games/roulette_boards/board.h"

#include <algorithm>
#include <array>

namespace quelmarin::games::roulette {

namespace {

using Numbers = std::vector<int>;
using Positions = std::vector<BetPosition>;

// Must stay ascending, as `colour_of` runs a binary search on it.
constexpr std::array red_numbers{1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};

/// Those of 1 to 36 that pass the test.
Numbers numbers_where(auto test)
{
    Numbers numbers;
    // Counting starts at 1, so groups built with this never cover a zero, and a zero result
    // returns nothing on streets, dozens or even chances.
    for (int number = 1; number <= highest_number; ++number)
        if (test(number))
            numbers.push_back(number);
    return numbers;
}

Numbers between(int first, int last)
{
    return numbers_where([=](int number) { return first <= number && number <= last; });
}

BetPosition named_after_numbers(std::string name, BetKind kind, Numbers numbers)
{
    // The list is read for the name before it is moved out. A split of 2 and 37 becomes
    // `split_2_37`: names use the number, not the painted "00".
    for (const int number : numbers)
        name += '_' + std::to_string(number);
    return {std::move(name), kind, std::move(numbers)};
}

BetPosition split(int first, int second)
{
    return named_after_numbers("split", BetKind::split, {first, second});
}

// Adds 24 splits within a street, 33 between streets and 22 corners, in that order.
void add_splits_and_corners(Positions& positions)
{
    // Every number but those of the third column has the next one beside it.
    const Numbers with_neighbour = numbers_where([](int number) { return number % 3 != 0; });
    for (const int n : with_neighbour)
        positions.push_back(split(n, n + 1));
    // Each column is walked to its end before the next: 1-4, 4-7 and on to 31-34, then 2-5.
    for (int column = 1; column <= 3; ++column)
        for (int n = column; n + 3 <= highest_number; n += 3)
            positions.push_back(split(n, n + 3));
    // A corner starts from its lowest number. The last is 32 with 33, 35 and 36, since 34 and 35
    // have no street after them.
    for (const int n : with_neighbour)
        if (n + 4 <= highest_number)
            positions.push_back(named_after_numbers("corner", BetKind::corner, {n, n + 1, n + 3, n + 4}));
}

void add_groups(Positions& positions)
{
    // `k` starts at 1 and is both the suffix of the name and the input to the formula.
    const auto add_series = [&](const std::string& stem, BetKind kind, int count, auto numbers_of) {
        for (int k = 1; k <= count; ++k)
            positions.push_back({stem + std::to_string(k), kind, numbers_of(k)});
    };
    add_series("street_", BetKind::street, 12, [](int k) { return between(3 * k - 2, 3 * k); });
    // A line joins a street to the next one, hence one fewer than the streets: the last covers 31
    // to 36.
    add_series("line_", BetKind::line, 11, [](int k) { return between(3 * k - 2, 3 * k + 3); });
    // `k % 3` turns column 3 into remainder 0, which is what 3, 6 and 9 leave.
    add_series("column_", BetKind::column, 3,
               [](int k) { return numbers_where([k](int n) { return n % 3 == k % 3; }); });
    add_series("twelve_", BetKind::dozen, 3, [](int k) { return between(12 * k - 11, 12 * k); });
}

void add_even_chances(Positions& positions)
{
    const auto add = [&](const char* name, auto test) {
        positions.push_back({name, BetKind::even_chance, numbers_where(test)});
    };
    add("first_1to18", [](int n) { return n <= 18; });
    add("first_19to36", [](int n) { return n > 18; });
    add("odd", [](int n) { return n % 2 == 1; });
    add("even", [](int n) { return n % 2 == 0; });
    add("red", [](int n) { return colour_of(n) == Colour::red; });
    add("black", [](int n) { return colour_of(n) == Colour::black; });
}

/// Two boards differ only at the zero end.
Board make_board(const std::vector<Numbers>& trios, const Positions& zero_splits, Numbers wheel_order)
{
    // The wheel order goes in first, since `last_result` counts it to tell how many straight bets
    // to add.
    Board board{{}, std::move(wheel_order)};
    Positions& positions = board.positions;
    // Only trios are in the list at this point, so its size numbers them from 1.
    for (const Numbers& trio : trios)
        positions.push_back({"trio_" + std::to_string(positions.size() + 1), BetKind::trio, trio});
    // One unbroken run from `pt0` upwards, which `Board::straight` relies on.
    for (int number = 0; number <= board.last_result(); ++number)
        positions.push_back({"pt" + std::to_string(number), BetKind::straight, {number}});
    positions.insert(positions.end(), zero_splits.begin(), zero_splits.end());
    add_splits_and_corners(positions);
    add_groups(positions);
    add_even_chances(positions);
    return board;
}

} // namespace

Colour colour_of(int number)
{
    if (number == 0 || number == double_zero)
        return Colour::green;
    return std::ranges::binary_search(red_numbers, number) ? Colour::red : Colour::black;
}

std::string label_of(int number)
{
    return number == double_zero ? "00" : std::to_string(number);
}

bool BetPosition::covers(int number) const
{
    return std::ranges::binary_search(numbers, number);
}

std::optional<std::size_t> Board::index_of(std::string_view name) const
{
    const auto found = std::ranges::find(positions, name, &BetPosition::name);
    if (found == positions.end())
        return std::nullopt;
    return found - positions.begin();
}

// Adds the number to the index of the first straight bet, which is that of 0. With two trios
// ahead, 17 is at 19; on the double-zero board, with three, 37 is at 40.
std::size_t Board::straight(int number) const
{
    const auto zero = std::ranges::find(positions, BetKind::straight, &BetPosition::kind);
    return static_cast<std::size_t>(zero - positions.begin() + number);
}

// Credits each stake to every number it covers: 2 on a split gives 2 × 18 = 36 for both of its
// numbers. Missing stakes at the end count as zero and surplus ones are ignored.
std::vector<double> Board::win_values(std::span<const double> stakes) const
{
    std::vector<double> returns(wheel_order.size());
    for (std::size_t index = 0; index < std::min(size(), stakes.size()); ++index)
        for (const int number : positions[index].numbers)
            returns[static_cast<std::size_t>(number)] += stakes[index] * positions[index].betVal();
    return returns;
}

const Board& EuropeanBoard()
{
    static const Board board =
        make_board({{0, 1, 2}, {0, 2, 3}}, {split(0, 1), split(0, 2), split(0, 3)},
                   {0, 32, 15, 19, 4, 21, 2,  25, 17, 34, 6,  27, 13, 36, 11, 30, 8, 23, 10,
                    5, 24, 16, 33, 1, 20, 14, 31, 9,  22, 18, 29, 7,  28, 12, 35, 3, 26});
    return board;
}

const Board& AmericanBoard()
{
    // 37 is at index 19 of 38, straight across the wheel from 0.
    static const Board board = make_board(
        {{0, 1, 2}, {0, 2, double_zero}, {2, 3, double_zero}},
        {split(0, 1), split(0, 2), split(2, double_zero), split(3, double_zero), split(0, double_zero)},
        {0,  28, 9,  26, 30, 11, 7, 20, 32, 17, 5, 22, 34, 15, 3, 24, 36, 13, 1,
         37, 27, 10, 25, 29, 12, 8, 19, 31, 18, 6, 21, 33, 16, 4, 23, 35, 14, 2});
    return board;
}

} // namespace quelmarin::games::roulette
