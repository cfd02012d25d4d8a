/*
 * Builds the board of stakes and marks the winning cells on it. `BoardView` creates the cells,
 * line buttons and glows once and keeps pointers to them; cells are indexed by the same positions
 * as the stakes, so one number finds both. `show_stake` changes a cell between its empty and its
 * staked look. After a draw, `show_glows` moves the ready-made glows onto the three winning cells
 * and picks their kind by whether each was staked, and `hide_glows` takes them off again. The
 * tooltip stands apart from this and only follows the amount and the pointer it is given.
 */
#include "games/wheel_card_race/double_chance/view/board_view.h"

#include "games/wheel_card_race/double_chance/view/looks.h"
#include "net/numbers.h"
#include "ui/chips.h"
#include "ui/effects.h"
#include "ui/paint.h"

namespace quelmarin::games::double_chance {
namespace {

constexpr QSizeF pitch{62, 48};
// Three less than the pitch each way, which leaves a gap between neighbouring tiles.
constexpr QRectF tile = stage::centred(pitch.width() - 3, pitch.height() - 3);
constexpr double tile_radius = 7;
// Lies in the lower half of the tile, from the middle to 3 above its bottom edge. The label of a
// staked cell moves up to clear it.
constexpr QRectF stake_band{tile.left() + 3, 0, tile.width() - 6, tile.bottom() - 3};
constexpr double staked_label_y = -11;

/// The digits and the line buttons frame the grid, in the columns and rows `before` and `after` it.
constexpr int before = -1;
// One past the last digit, so `centre_of` can place the frame with the same formula as the grid.
constexpr int after = digit_count;

QPointF centre_of(int column, int row)
{
    constexpr QPointF first_number{113, 150};
    // Sets the frame 4 further out than the pitch alone would: column -1 is centred at 113 - 62 -
    // 4 = 47, and column 10 at 113 + 620 + 4 = 737.
    const auto apart = [](int index) { return index == before ? -4 : index == after ? 4 : 0; };
    return first_number + QPointF(column * pitch.width() + apart(column), row * pitch.height() + apart(row));
}

// Without a chip this draws the bare tile; with one it adds the stake band, edged in the chip's
// colour, and a gold outline. The key is made of both colours the drawing depends on, with 0 for
// no chip, so anything else that comes to vary the look belongs in it too.
stage::Art cell_art(const QColor& colour, std::optional<QColor> chip)
{
    return {tile,
            [=](QPainter& painter) {
                ui::draw_tile(painter, tile, colour, tile_radius);
                if (!chip)
                    return;
                ui::fill_box(painter, stake_band, 5, ui::vertical_brush(Qt::white, ui::palette::ivory));
                ui::outline_box(painter, stake_band, 5, *chip, 2);
                ui::outline_box(painter, tile, tile_radius, ui::gold_ink(), 1.5);
            },
            ui::art_key("double chance cell", colour.rgba(), chip ? chip->rgba() : 0)};
}

stage::TextStyle corner_style()
{
    return ui::value_style(11.5);
}

void add_corner(stage::Node& board, int column, int row, const QString& upper, const QString& lower,
                const stage::TextStyle& lower_style)
{
    board.decorate({tile,
                    [=](QPainter& painter) {
                        stage::draw_text(painter, tile.adjusted(0, 2, 0, -24), upper, corner_style());
                        stage::draw_text(painter, tile.adjusted(0, 20, 0, -2), lower, lower_style);
                    }},
                   centre_of(column, row));
}

// The order of the looks has to match `line_frame`: normal is 1, lit is 2 and closed is 3.
ui::ButtonDesign line_design(ui::Icon towards_the_grid)
{
    return {.icon = towards_the_grid,
            .size = tile.size() - QSizeF(0, 1),
            .frames = {{ui::Look::rest, ui::Look::lit, ui::Look::dimmed}},
            .radius = tile_radius};
}

stage::Art winning_tile_art(const QColor& colour)
{
    // The bounds are those of the glow, as it is drawn last, over the tile.
    stage::Art art = ui::glow_art(tile, tile_radius);
    return {art.bounds, [colour, draw_glow = art.draw](QPainter& painter) {
                ui::draw_tile(painter, tile, colour, tile_radius);
                draw_glow(painter);
            }};
}

/// Gold over the upper half of a cell, which leaves its stake in view.
stage::Art cap_art()
{
    constexpr QRectF cap{tile.left(), tile.top(), tile.width(), tile.height() / 2};
    return {cap, [=](QPainter& painter) { ui::fill_box(painter, cap, tile_radius, ui::gold_ink()); }};
}

stage::Clip& add_star(stage::Node& parent)
{
    auto& star = parent.add<stage::Clip>("star", tile.topRight(), 2 * stage::frame_rate);
    stage::Node& coin = star.decorate({ui::disc(14), [](QPainter& painter) { ui::draw_coin(painter, 13); }});
    // The coin reaches 360 degrees on the last frame, which looks the same as 0, so the turn
    // repeats without a jump.
    star.set_pose([&star, &coin](int frame) { coin.set_rotation(360.0 * frame / star.frame_count()); });
    return star;
}

// Relative to the pointer at 0, 0: the box ends 14 above it, and the tail reaches down to 4 above
// it.
constexpr QRectF tooltip_box{-12, -66, 116, 52};

stage::Art tooltip_art(const QString& caption)
{
    // The margin of 12 makes room for the tail, which sticks out 10 below the box, and for the
    // shadow. The panel is drawn after the tail and covers the seam between them.
    return {ui::grown(tooltip_box, 12), [caption](QPainter& painter) {
                const double foot = tooltip_box.bottom();
                ui::draw_shadow(painter, tooltip_box, 9, 5);
                painter.setBrush(ui::palette::gold);
                painter.drawPolygon(QPolygonF({{-4, foot - 1}, {12, foot - 1}, {0, foot + 10}}));
                ui::draw_panel(painter, tooltip_box, 9);
                ui::draw_gold_frame(painter, tooltip_box, 9, 1.5);
                stage::draw_text(painter, tooltip_box.adjusted(0, 5, 0, -31), caption, ui::caption_style());
            }};
}

} // namespace

StakeCell::StakeCell(const QString& label, const QColor& colour)
    : Clip(2), colour_(colour),
      no_txt_(add<stage::TextField>("no_txt", {}, stage::centred(44, 26), ui::value_style(), label)),
      value_txt_(ui::add_text(*this, "value_txt", stake_band.adjusted(3, 0, -3, 0),
                              ui::value_style(14, ui::palette::black)))
{
    // The texts let the pointer through, so that the cell itself receives it.
    no_txt_.set_pointer_transparent(true);
    value_txt_.set_pointer_transparent(true);
    // The full pitch, not the tile, so the gaps between cells respond as well.
    set_hit_area(stage::centred(pitch.width(), pitch.height()));
    // Set here because `show_stake` returns early for an empty cell on frame 1 and would not draw
    // it.
    set_art(cell_art(colour_, std::nullopt));
}

// The frame doubles as the record of whether the cell is staked. An empty cell that stays empty is
// left alone, which makes clearing a mostly empty board cheap; a staked one is redrawn each time,
// since its amount and chip colour may differ.
void StakeCell::show_stake(double value)
{
    const bool staked = value > 0;
    if (!staked && frame() == 1)
        return;
    goto_and_stop(staked ? 2 : 1);
    set_art(cell_art(colour_, staked ? std::optional(ui::chip_colour(value)) : std::nullopt));
    no_txt_.set_style(staked ? ui::value_style(16) : ui::value_style());
    no_txt_.set_y(staked ? staked_label_y : 0);
    value_txt_.set_text(staked ? net::plain(value) : QString());
}

CellGlow::CellGlow(Kind kind) : Clip(stage::frame_rate)
{
    hide();
    set_pointer_transparent(true);
    switch (kind) {
    case Kind::outline:
        // The light is created once, while the capture is set up; the pose then only changes its
        // opacity. Frames count from 1, so the pulse is given 0 on the first.
        set_pose([this, &light = decorate(ui::glow_art(tile, tile_radius))](int frame) {
            light.set_opacity(ui::pulse(frame - 1, frame_count()));
        });
        // `moving_` names the clips that `show_on` starts and `dismiss` stops. The tile kinds
        // leave it empty because they stand still.
        moving_ = {this};
        break;
    case Kind::red_tile:
    case Kind::green_tile:
        set_art(winning_tile_art(kind == Kind::red_tile ? ui::palette::red : ui::palette::green));
        no_txt_ = &ui::add_text(*this, "no_txt", tile, ui::value_style(27));
        break;
    case Kind::crown:
        set_art(cap_art());
        no_txt_ = &ui::add_text(*this, "no_txt", stage::centred(44, 26).translated(0, staked_label_y),
                                ui::value_style(19, ui::palette::on_gold));
        moving_ = {this, &add<ui::Glow>("glow", {}, tile.size(), tile_radius, ui::Glow::FirstFrame::lit),
                   &add_star(*this)};
        break;
    }
}

// The cell's position is taken over unchanged, so the glow and the cell need the same parent. The
// outline kind has no text and ignores the label.
void CellGlow::show_on(const StakeCell& cell, const QString& label)
{
    set_position(cell.position());
    if (no_txt_)
        no_txt_->set_text(label);
    // Starting each clip at frame 1 keeps the parts of the crown in step, also when the glow is
    // used again.
    for (stage::Clip* clip : moving_)
        clip->goto_and_play(1);
    show();
}

void CellGlow::dismiss()
{
    for (stage::Clip* clip : moving_)
        clip->stop();
    hide();
}

Tooltip::Tooltip(const QString& caption)
    : Node(tooltip_art(caption)),
      tool_win_(ui::add_text(*this, "tool_win", tooltip_box.adjusted(8, 20, -8, -4),
                             ui::value_style(21, ui::palette::gold)))
{
    hide();
    set_pointer_transparent(true);
}

void Tooltip::tell(double amount, QPointF pointer)
{
    // Zero or less hides the tooltip and leaves its old text and place, which are replaced before
    // it is next seen with an amount.
    set_visible(amount > 0);
    if (!visible())
        return;
    tool_win_.set_text(net::plain(amount));
    set_position(pointer);
}

BoardView::BoardView()
{
    const auto odds = [](const Field& field) { return "×" + net::plain(field.winvalue); };
    const auto payout = ui::value_style(18, ui::palette::gold);
    add_corner(*this, before, before, "ANDAR →", "BAHAR ↓", corner_style());
    add_corner(*this, after, before, "UNITS", odds(andar), payout);
    add_corner(*this, before, after, "TENS", odds(bahar), payout);
    add_corner(*this, after, after, "NUMBER", odds(doubles), payout);

    stage::Node& grid = add<stage::Clip>("double_window");
    add_cells(grid);
    add_lines(grid);
    // The glow of a number next to the digits spills over them.
    grid.bring_to_front();

    using enum CellGlow::Kind;
    // One crown serves both parities, because it leaves the cell's own colour in view. The tiles
    // cover the cell, so an unstaked number needs one per parity: 28 has the even sum 10 and gets
    // red, 27 has 9 and gets green.
    CellGlow* const staked_number = add_glow(grid, "singlewinGlow", crown);
    even_sum_glows_ = {staked_number, add_glow(grid, "winGlowR", red_tile)};
    odd_sum_glows_ = {staked_number, add_glow(grid, "winGlowG", green_tile)};
    // The digit glows belong to the board, like the digit cells, and the number glows to the grid.
    // They are added after the cells so that they lie over them.
    bahar_glows_ = {add_glow(*this, "baharWinGlow", crown), add_glow(*this, "baharNoWinGlow", outline)};
    andar_glows_ = {add_glow(*this, "andarWinGlow", crown), add_glow(*this, "andharNoWinGlow", outline)};
}

void BoardView::add_cells(stage::Node& grid)
{
    for (int digit = 0; digit < digit_count; ++digit) {
        const QString label = QString::number(digit);
        cells_[andar.position(digit)] =
            &add<StakeCell>("andar_" + label, centre_of(digit, before), label, andar_colour);
        cells_[bahar.position(digit)] =
            &add<StakeCell>("bahar_" + label, centre_of(before, digit), label, bahar_colour);
    }
    for (int number = 0; number < number_count; ++number) {
        const Digits digits = Digits::of(number);
        // Tens choose the row and units the column: 27 stands in row 2, column 7, and is kept at
        // position 47.
        cells_[doubles.position(number)] = &grid.add<StakeCell>(
            "point_" + QString::number(number), centre_of(digits.andar, digits.bahar), net::padded(number, 2),
            digits.even_sum() ? ui::palette::black : doubles_colour);
    }
}

void BoardView::add_lines(stage::Node& grid)
{
    for (int digit = 0; digit < digit_count; ++digit) {
        const QString suffix = QString::number(digit);
        lines_[digit] = &grid.add<ui::Button>("double_row_" + suffix, centre_of(after, digit),
                                              line_design(ui::icon::left));
        // Rows take the first ten places and columns the next ten, which `row` and `column` rely
        // on: row 4 is at 4 and column 4 at 14.
        lines_[digit_count + digit] = &grid.add<ui::Button>(
            "double_column_" + suffix, centre_of(digit, after), line_design(ui::icon::up));
    }
}

CellGlow* BoardView::add_glow(stage::Node& parent, const QString& name, CellGlow::Kind kind)
{
    // Each glow is entered once for `hide_glows`, even the crown that two pairs share.
    return glows_.emplace_back(&parent.add<CellGlow>(name, {}, kind));
}

// A result of 27 marks positions 47, 12 and 7. Glows from an earlier result are not taken down
// here: if that one was staked and this one is not, its crown would stay beside the new mark, so
// `hide_glows` has to come between two results. The stakes must still be those of the round that
// was drawn.
void BoardView::show_glows(Digits result, std::span<const double> stakes)
{
    const auto mark = [&](const Glows& glows, int position, const QString& label) {
        (stakes[position] > 0 ? glows.staked : glows.unstaked)->show_on(cell(position), label);
    };
    mark(result.even_sum() ? even_sum_glows_ : odd_sum_glows_, doubles.position(result.number()),
         net::padded(result.number(), 2));
    mark(bahar_glows_, bahar.position(result.bahar), QString::number(result.bahar));
    mark(andar_glows_, andar.position(result.andar), QString::number(result.andar));
}

void BoardView::hide_glows()
{
    for (CellGlow* glow : glows_)
        glow->dismiss();
}

} // namespace quelmarin::games::double_chance
