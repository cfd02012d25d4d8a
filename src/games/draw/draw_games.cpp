/*
 * Builds the modules of two draw games, which run the same DrawGame screen and differ in skin and
 * emblem.
 */
#include "games/draw/draw_games.h"

#include "games/draw/draw_game.h"
#include "games/draw/view/clockwork.h"
#include "games/draw/view/prize_wheel.h"

namespace quelmarin::games::draw {
namespace {

session::GameModule module_of(const Skin& skin, void (*draw_emblem)(QPainter&, const Skin&))
{
    // Both lambdas hold the skin by reference, so it has to outlive the module made from it.
    return {
        .emblem = {skin.table, [&skin, draw_emblem](QPainter& painter) { draw_emblem(painter, skin); }},
        // A last result off the board is shown as none.
        .read_load = [&skin](const net::Json&) { return session::screen_maker<DrawGame>(std::cref(skin)); }};
}

} // namespace

session::GameModule rizuvizu()
{
    return module_of(rizuvizu_skin(), PrizeWheel::draw_emblem);
}

session::GameModule duzud()
{
    return module_of(duzud_skin(), Clockwork::draw_emblem);
}

} // namespace quelmarin::games::draw
