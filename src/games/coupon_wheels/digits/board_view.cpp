/*
 * Builds a board as a strip or a square according to its size, and draws its cells from the stakes
 * of the whole coupon. The layout is fixed in the constructor; afterwards just the cells' faces,
 * the lit keys and the two page lines change. A paged board has cells for a single page, and
 * `startIndex_` decides which numbers they stand for. Labels and coupon positions both read it, so
 * it has to be set before cells are drawn.
 */
#include "games/coupon_wheels/digits/board_view.h"

#include "net/numbers.h"
#include "ui/paint.h"

namespace quelmarin::games::coupon_wheels::digits {

namespace {

// Neither is centred on the origin: this way no enlarged board covers the cells of another.
constexpr QRectF square_box{-182, -204, 364, 392};
constexpr QRectF strip_box{-226, 0, 452, 48};
// The tab runs from y -26 to 14 and the strip starts at 0, so the tab's lower rounded corners fall
// inside the strip's box.
constexpr QRectF strip_tab{-144, -26, 288, 40};
constexpr double padding = 5;
constexpr double panel_radius = 8;

constexpr std::array colours{QColor(0x0f, 0x6b, 0x72), QColor(0x27, 0x4b, 0x9c), QColor(0x9c, 0x1f, 0x55)};

QPointF centre_in(const QRectF& grid, QSizeF cell, int column, int row)
{
    // The half steps lead to the middle of a cell: with cells of 30 by 30, column 2 and row 0 give
    // a point 75 right of and 15 below the grid's corner.
    return grid.topLeft() + QPointF((column + 0.5) * cell.width(), (row + 0.5) * cell.height());
}

QColor chequered(const QColor& colour, int column, int row)
{
    return (column + row) % 2 == 0 ? colour : ui::darkened(colour, 0.42);
}

stage::Art line_art(const QRectF& box, const QColor& colour)
{
    return {box, [=](QPainter& painter) { ui::fill_box(painter, box, 1.5, colour); }};
}

} // namespace

QColor colour_of(const Board& board)
{
    // Holds for boards of one to three digits, which take entries 0 to 2.
    return colours[board.digits - 1];
}

// `rules` is a reference, so the `Board` passed in has to outlive the view.
BoardView::BoardView(const Board& board) : rules(board)
{
    if (board.size == side)
        add_strip();
    else
        add_square();
}

void BoardView::add_strip()
{
    set_hit_area(strip_box);
    // The header sits above `strip_box`, outside the strip's own hit area, so the tab is a node
    // with a hit area of its own.
    add({}, {}, ui::panel_art(strip_tab, panel_radius)).set_hit_area(strip_tab);
    decorate(ui::panel_art(strip_box, panel_radius));
    add_header({strip_tab.left() + padding, strip_tab.top() + 3, strip_tab.width() - 2 * padding, 22});

    const QRectF grid = ui::grown(strip_box, -4);
    const QSizeF size{grid.width() / side, grid.height()};
    for (int digit = 0; digit < side; ++digit)
        cells.push_back(&add<Cell>(QStringLiteral("single_%1").arg(digit), centre_in(grid, size, digit, 0),
                                   size, chequered(colour_of(rules), digit, 0)));
}

void BoardView::add_square()
{
    set_art(ui::panel_art(square_box, panel_radius));
    set_hit_area(square_box);
    const QRectF inside = ui::grown(square_box, -padding);
    add_header({inside.topLeft(), QSizeF(inside.width(), 31)});

    // The row buttons take the first column, the column buttons the first row, the pages the last column.
    const QRectF grid = inside.adjusted(0, 37, 0, 0);
    // With a side of 10 the inside is 354 wide. Paged cells are then 354 / 12 = 29.5 wide and the
    // others 354 / 11, about 32.2; the height is 345 / 11, about 31.4, for both.
    const QSizeF size{grid.width() / (side + (rules.paged() ? 2 : 1)), grid.height() / (side + 1)};
    stage::Node& window = rules.paged() ? add("tripple_window") : *this;
    for (int cell = 0; cell < page_size; ++cell) {
        // Column 0 and row 0 belong to the line keys, hence the added 1. With a side of 10, cell
        // 37 lands in column 8 and row 4.
        const int column = cell % side + 1;
        const int row = cell / side + 1;
        cells.push_back(&window.add<Cell>(QStringLiteral("point_%1").arg(cell),
                                          centre_in(grid, size, column, row), size,
                                          chequered(colour_of(rules), column, row)));
    }
    for (int line = 0; line < side; ++line) {
        // Turned by 90 degrees the arrow points right along its row, and by 180 degrees down its
        // column.
        rows.push_back(&window.add<Key>(QStringLiteral("tripple_row_%1").arg(line),
                                        centre_in(grid, size, 0, line + 1), size, 90));
        columns.push_back(&window.add<Key>(QStringLiteral("tripple_column_%1").arg(line),
                                           centre_in(grid, size, line + 1, 0), size, 180));
    }
    if (rules.paged())
        add_pages(window, grid, size);
}

void BoardView::add_pages(stage::Node& window, const QRectF& grid, QSizeF cell)
{
    // The corner is free, since row keys start at row 1 and column keys at column 1.
    hundred = &window.add<Key>("hundred", centre_in(grid, cell, 0, 0), cell, "ALL");
    // Fits the gap of 6 between header and grid: the line covers 4.5 to 1.5 above the grid, which
    // leaves 1.5 on either side.
    const QRectF line{grid.left(), grid.top() - 4.5, grid.width(), 3};
    pink_line_ = &window.add("pink_line", {}, line_art(line, QColor(0xff7ab8)));
    blue_line_ = &window.add("blue_line", {}, line_art(line, QColor(0x62b6ff)));

    decorate(ui::label_art(stage::centred(cell.width(), 14), "PAGE", ui::caption_style(8)),
             centre_in(grid, cell, side + 1, 0));
    // These keys go on the board itself, not into `window`, and each is labelled with the first
    // number of its page. With a page size of 100, page 3 reads 300.
    for (int page = 0; page < page_count; ++page)
        pages.push_back(&add<Key>(QStringLiteral("tripple_select_%1").arg(page),
                                  centre_in(grid, cell, side + 1, page + 1), cell,
                                  net::padded(page * page_size, rules.digits)));
}

void BoardView::add_header(const QRectF& box)
{
    const double height = box.height();
    double right = box.right();
    // Places buttons from the right edge inwards: each call moves `right` past the new button and
    // a gap of 3. The order of the calls below is therefore the order on screen, read from the
    // right.
    const auto add_button = [&](const QString& name, const QString& caption, double width) {
        const QRectF place{right - width, box.top(), width, height};
        right = place.left() - 3;
        auto& button = add<ui::Button>(
            name, place.center(),
            ui::ButtonDesign{
                .caption = caption, .size = place.size(), .text_size = height * 0.35, .radius = 5});
        // A button's own least size is meant for points that are not enlarged.
        button.set_hit_area(stage::centred(width, height));
        return &button;
    };
    cancel_bet = add_button("tripple_cancel_bet", "CLEAR", 16 + height * 1.45);
    cancel_spc = add_button("tripple_cancel_spc", "UNDO", 16 + height * 1.45);
    zoom_out = add_button("tripple_click", "DONE", 16 + height * 1.45);
    zoom_out->set_lit(true);

    // `right` now stands 3 left of the last button, so the offset is negative and the title gets
    // what the buttons leave. In the strip's header, 278 wide and 22 high, three buttons of 47.9
    // and their gaps leave about 125.
    const QRectF title = box.adjusted(6, 0, right - box.right(), 0);
    decorate(ui::label_art(title, rules.title, ui::title_style(height * 0.68, ui::align_left)));
    decorate(ui::label_art(title.adjusted(height * 2.7, 0, 0, 0),
                           QStringLiteral("PAYS %1×").arg(rules.payout),
                           ui::caption_style(10, ui::align_left)));
}

QString BoardView::label_of(int cell) const
{
    return net::padded(rules.number_at(cell, startIndex_), rules.digits);
}

void BoardView::show_cell(int cell, std::span<const double> coupon)
{
    // `coupon` covers all boards, so it is indexed by position and not by cell. Drawing the stake
    // also replaces a result mark on the cell.
    cells[cell]->show_stake(label_of(cell), coupon[position_of(cell)]);
}

void BoardView::show_cells(std::span<const double> coupon)
{
    for (int cell = 0; cell < std::ssize(cells); ++cell)
        show_cell(cell, coupon);
}

void BoardView::show_result(int result)
{
    const int cell = rules.cell_of(result);
    // The label comes from the page shown, so a paged board must already be on the result's page,
    // or the cell would be marked with another number.
    cells[cell]->show_result(label_of(cell));
}

void BoardView::put_out_rows_and_columns()
{
    for (const std::vector<Key*>& keys : {rows, columns})
        for (Key* key : keys)
            key->set_lit(false);
}

void BoardView::turn_to_page(int page, std::span<const double> coupon)
{
    if (!rules.paged())
        return;
    // Set before `show_cells`, which finds both labels and stakes through it.
    startIndex_ = page;
    light_page_button(page);
    pink_line_->set_visible(page % 2 == 0);
    blue_line_->set_visible(page % 2 == 1);
    show_cells(coupon);
}

void BoardView::light_page_button(int page)
{
    // Changes the keys' light alone; the page shown stays as it is.
    for (int other = 0; other < std::ssize(pages); ++other)
        pages[other]->set_lit(other == page);
}

} // namespace quelmarin::games::coupon_wheels::digits
