#pragma once

#include "games/coupon_wheels/digits/cell.h"
#include "games/coupon_wheels/digits/digit_rules.h"
#include "ui/button.h"

namespace quelmarin::games::coupon_wheels::digits {

/// The colour of a board's cells, and of the wheel of its first digit.
QColor colour_of(const Board& board);

/// One of the three boards. Enlarged, its cells and buttons are at least 44 points each way.
class BoardView : public stage::Node {
public:
    explicit BoardView(const Board& board);

    /// Draws a cell from the stakes of the whole coupon.
    void show_cell(int cell, std::span<const double> coupon);
    void show_cells(std::span<const double> coupon);
    void show_result(int result);
    void put_out_rows_and_columns();

    /// These two do nothing on a board without pages.
    void turn_to_page(int page, std::span<const double> coupon);
    void light_page_button(int page);

    /// The place in the coupon of the number that a cell shows.
    int position_of(int cell) const { return rules.first_position + rules.number_at(cell, startIndex_); }

    const Board& rules;
    std::vector<Cell*> cells;
    std::vector<Key*> rows, columns, pages;
    Key* hundred = nullptr;
    ui::Button* cancel_bet = nullptr;
    ui::Button* cancel_spc = nullptr;
    ui::Button* zoom_out = nullptr;

private:
    void add_strip();
    void add_square();
    void add_pages(stage::Node& window, const QRectF& grid, QSizeF cell);
    void add_header(const QRectF& box);
    QString label_of(int cell) const;

    int startIndex_ = 0; ///< The page shown.
    stage::Node* pink_line_ = nullptr;
    stage::Node* blue_line_ = nullptr;
};

} // namespace quelmarin::games::coupon_wheels::digits
