/*
 * Puts the board, the racetrack and their chips on the stage under one index. The constructor
 * joins the two sets of spots into one list, and the chip methods look positions up there.
 * Highlights are kept apart, by number, and belong to the board alone.
 */
#include "games/live_roulette/view/board_view.h"

#include "games/live_roulette/rules/racetrack.h"
#include "games/live_roulette/view/racetrack_view.h"
#include "games/roulette_boards/betting_layout.h"
#include "ui/chips.h"
#include "ui/paint.h"

namespace quelmarin::games::live_roulette {

namespace {

constexpr QPointF racetrack_centre{944, 232};
constexpr QPointF layout_centre{944, 484};
constexpr roulette::LayoutMeasures measures{.cell{58, 72}, .outside_height = 53};

constexpr double chip_radius = 35;
constexpr double board_chip_scale = 0.6;
// At this scale the chip is 17.5 wide and its tag ends about 35 to the right of its centre, so the
// two together just fill a racetrack cell of 44.
constexpr double racetrack_chip_scale = 0.25;

/// The stake from which each of a chip's eight pictures shows.
std::vector<int> picture_steps()
{
    // A stake between two steps shows the lower one: 70 has the picture of 50.
    return {2, 5, 10, 50, 100, 500, 1000, 5000};
}

/// A racetrack chip is too small to read, so a tag beside it says its stake again. In the chip's points.
stage::Art tag_art(const QString& stake)
{
    constexpr QRectF tag(chip_radius - 2, -27, 108, 54);
    return {ui::grown(tag, 2), [stake, tag](QPainter& painter) {
                ui::fill_box(painter, tag, 16, ui::palette::ivory);
                stage::draw_text(painter, tag.adjusted(4, 0, -4, 0), stake,
                                 ui::value_style(44, ui::palette::black));
            }};
}

} // namespace

BoardView::BoardView() : racetrack_(add_racetrack(*this, racetrack_centre))
{
    const roulette::Board& board = roulette::EuropeanBoard();
    auto& layout = add<roulette::BettingLayout>({}, {}, board, measures);
    stage::Node& glow_mc = layout.underlay().add("glow_mc");
    // The highlights take the spots' places here, before the loop below moves the layout's parts.
    for (int number = 0; number < number_count; ++number)
        highlights_.push_back(&glow_mc.add("b_" + QString::number(number), layout.straight(number).position(),
                                           layout.lit_art(board.straight(number))));
    hide_glow_fn();

    // The marker and the lifted chips take their places from the spots, so those must be stage points.
    for (const auto& part : layout.children())
        part->set_position(part->position() + layout_centre);
    // The racetrack's spots must come last, since displayCoins_fn tells them apart by an index at
    // or beyond the board's size.
    spots_ = layout.spots();
    spots_.insert(spots_.end(), racetrack_.begin(), racetrack_.end());
}

stage::Clip& BoardView::straight(int number)
{
    return spot(roulette::EuropeanBoard().straight(number));
}

void BoardView::displayCoins_fn(std::size_t position, double stake)
{
    // Clearing comes first, so that repeated calls never pile chips up and a stake of 0 leaves the
    // spot empty.
    spot(position).remove_children();
    if (stake <= 0)
        return;

    const bool on_racetrack = position >= roulette::EuropeanBoard().size();
    auto& chip = spot(position).add<ui::StakeChip>("disp_coin", {}, chip_radius, "txt", picture_steps());
    chip.set_amount(stake);
    chip.set_scale(on_racetrack ? racetrack_chip_scale : board_chip_scale);
    if (on_racetrack) {
        // The tag copies the chip's text, so the amount has to be set before this.
        chip.decorate(tag_art(chip.text().text()));
        // The tag reaches to the edge of the next cell, whose spot could otherwise cover it.
        spot(position).bring_to_front();
    }
}

void BoardView::lift_chip(std::size_t position, stage::Node& parent)
{
    if (spot(position).children().empty())
        return;
    stage::Node& chip = *spot(position).children().front();
    // Inside its spot the chip sits at the origin. Giving it the spot's own stage position keeps
    // it in place when it changes parent. The spot is then empty, so a later displayCoins_fn does
    // not remove the lifted chip.
    chip.set_position(spot(position).position());
    chip.move_into(parent);
}

void BoardView::glowPositions_fn(const std::vector<int>& numbers)
{
    // The numbers index the highlights directly and must be 0 to 36. Calls add up until
    // hide_glow_fn is called.
    for (const int number : numbers)
        highlights_[static_cast<std::size_t>(number)]->show();
}

void BoardView::hide_glow_fn()
{
    for (stage::Node* highlight : highlights_)
        highlight->hide();
}

} // namespace quelmarin::games::live_roulette
