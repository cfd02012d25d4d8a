#include "standin/games/roulette_board.h"

namespace quelmarin::standin {

namespace {

Cover run(int first, int count, int step = 1)
{
    Cover numbers;
    for (int i = 0; i < count; ++i)
        numbers.push_back(first + i * step);
    return numbers;
}

std::vector<Cover> board_of(std::vector<Cover> trios, int pockets, const std::vector<Cover>& zero_splits)
{
    std::vector<Cover> board = std::move(trios);
    for (const int number : run(0, pockets))
        board.push_back({number});
    board.insert(board.end(), zero_splits.begin(), zero_splits.end());
    for (const int row : run(1, 12, 3))
        board.insert(board.end(), {run(row, 2), run(row + 1, 2)});
    for (const int column : run(1, 3))
        for (const int number : run(column, 11, 3))
            board.push_back(run(number, 2, 3));
    for (const int row : run(1, 11, 3))
        for (const int number : run(row, 2))
            board.push_back({number, number + 1, number + 3, number + 4});
    for (const int street : run(1, 12, 3))
        board.push_back(run(street, 3));
    for (const int line : run(1, 11, 3))
        board.push_back(run(line, 6));
    board.insert(board.end(), {run(1, 12, 3), run(2, 12, 3), run(3, 12, 3)});
    board.insert(board.end(), {run(1, 12), run(13, 12), run(25, 12)});
    board.insert(board.end(), {run(1, 18), run(19, 18), run(1, 18, 2), run(2, 18, 2)});
    board.push_back({1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36});
    board.push_back({2, 4, 6, 8, 10, 11, 13, 15, 17, 20, 22, 24, 26, 28, 29, 31, 33, 35});
    return board;
}

} // namespace

std::vector<Cover> single_zero_board()
{
    return board_of({{0, 1, 2}, {0, 2, 3}}, 37, {{0, 1}, {0, 2}, {0, 3}});
}

std::vector<Cover> double_zero_board()
{
    return board_of({{0, 1, 2}, {0, 2, 37}, {2, 3, 37}}, 38, {{0, 1}, {0, 2}, {2, 37}, {3, 37}, {0, 37}});
}

} // namespace quelmarin::standin
