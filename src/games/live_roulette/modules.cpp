/*
 * Builds the session's module for each of the three tables. The public functions differ only in
 * the edition and the screen class that they pass to module_of. That pairs an emblem with a
 * loader, which hands back the same screen maker whatever JSON it is given.
 */
#include "games/live_roulette/modules.h"

#include "games/live_roulette/live_roulette_game.h"
#include "games/live_roulette/roulette_spin_game.h"
#include "games/roulette_boards/betting_layout.h"
#include "ui/indicators.h"
#include "ui/paint.h"
#include "ui/roulette_wheel.h"

namespace quelmarin::games::live_roulette {

namespace {

/// The length of a round on a dial, or for the table without rounds the sign of a spin.
void draw_badge(QPainter& painter, const Edition& edition)
{
    constexpr double radius = 33;
    painter.save();
    // Dividing by 60.0 keeps the fraction: a round of 30 seconds gives 0.5, where an integer
    // division would give 0.
    ui::dial_art(radius, edition.live() ? edition.round_length / 60.0 : 1, false).draw(painter);
    painter.restore();
    if (edition.live())
        stage::draw_text(painter, ui::disc(radius), QString::number(edition.round_length),
                         ui::value_style(25));
    else
        ui::draw_icon(painter, ui::icon::refresh, ui::disc(17));
}

session::GameModule module_of(const Edition& edition, const session::ScreenMaker& maker)
{
    // The edition is captured by value, because the emblem may be painted after this call has
    // returned.
    const auto draw_emblem = [edition](QPainter& painter) {
        constexpr auto radii = ui::RouletteRadii::of_rim(91);
        ui::draw_roulette_wheel(painter, radii, roulette::pockets_of(roulette::EuropeanBoard()),
                                edition.wood);
        // The move comes after the wheel, so it shifts the badge alone, to the lower right of the
        // wheel's middle.
        painter.translate(60, 58);
        draw_badge(painter, edition);
    };
    return {.emblem = {edition.cloth, draw_emblem}, .read_load = [maker](const net::Json&) { return maker; }};
}

} // namespace

session::GameModule green_roulette()
{
    return module_of(GreenRoulette, session::screen_maker<LiveRouletteGame>(GreenRoulette));
}

session::GameModule blue_roulette()
{
    return module_of(BlueRoulette, session::screen_maker<LiveRouletteGame>(BlueRoulette));
}

session::GameModule roulette_spin()
{
    return module_of(RouletteSpin, session::screen_maker<RouletteSpinGame>());
}

} // namespace quelmarin::games::live_roulette
