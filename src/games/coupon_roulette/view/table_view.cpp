/*
 * Builds the nodes that the tables share and writes results into them. The add_ methods keep
 * pointers to what they create, and show_last_result writes through one of them, so
 * add_last_result has to run first. The colour of a history entry is looked up in the board's
 * wheel order.
 */
#include "games/coupon_roulette/view/table_view.h"

#include "net/numbers.h"
#include "ui/paint.h"

#include <algorithm>

namespace quelmarin::games::roulette {

GiftBox::GiftBox()
    : gfTxt_(ui::add_text(*this, "gfTxt", {-8, -24, 66, 48}, ui::value_style(32, ui::gold_ink())))
{
    set_art(ui::panel_art(stage::centred(132, 64), 14));
    decorate(ui::icon_art(ui::icon::gift, 40, ui::palette::gold), {-34, 0});
    hide();
}

void GiftBox::show_multiplier(double multiplier)
{
    gfTxt_.set_text(net::plain(multiplier) + 'x');
    show();
}

void TableView::show_last_result(int number) const
{
    last_result->set_result(QString::fromStdString(label_of(number)), paint_of(number));
}

void TableView::add_top_bar(stage::Node& root, const QString& title, const QString& prefix,
                            const QString& balance_name, const QString& player)
{
    auto& bar = root.add<ui::TopBar>({}, {}, title);
    fill_top_bar(bar, prefix, balance_name);
    bar.add_readout("player_name_txt", "PLAYER", 190).set_text(player);
}

void TableView::add_last_result(stage::Node& root, QPointF centre)
{
    // The caption's centre is 44 above the tile's. Half the tile is 30 and half the caption 8,
    // which leaves a gap of 6.
    root.decorate(ui::label_art(stage::centred(80, 16), "RESULT", ui::caption_style(12)),
                  centre - QPointF(0, 44));
    last_result = &root.add<ui::ResultTile>("last_result", centre, ui::TileDesign{.size = {60, 60}});
    last_result->set_newest(true);
}

ui::ButtonDesign action_button(const QString& caption, double width)
{
    return {.caption = caption, .size = {width, 54}, .frames = ui::frames::pulsing(ui::Look::dimmed)};
}

Colour colour_of_entry(double entry, const Board& board)
{
    // Pockets are compared as doubles, so 17.0 finds pocket 17, while 17.5 or a NaN equals none
    // and ends up black.
    const auto pocket =
        std::ranges::find(board.wheel_order, entry, [](int number) -> double { return number; });
    return pocket == board.wheel_order.end() ? Colour::black : colour_of(*pocket);
}

} // namespace quelmarin::games::roulette
