/*
 * Draws a lobby button and keeps its look in step with the pointer and the state of the lobby.
 * Pointer events and state changes only note what is new, and one method then derives glow, lift
 * and opacity from both.
 */
#include "session/lobby/game_tile.h"

#include "ui/effects.h"
#include "ui/paint.h"
#include "ui/table.h"

namespace quelmarin::session {
namespace {

using namespace ui;

constexpr QRectF box = stage::centred(140, 172);
constexpr double plate_height = 47;
// Of the 172 units of height the plate takes 47 at the bottom, which leaves 125 for the cloth.
constexpr QRectF cloth = box.adjusted(0, 0, 0, -plate_height);
constexpr QRectF plate = box.adjusted(0, cloth.height(), 0, 0);
constexpr double radius = 13;
constexpr double shadow_blur = 7;
// A centrepiece 200 units wide comes out 114 wide, which fits the cloth's 140 by 125.
constexpr double centrepiece_scale = 114.0 / 200;
constexpr double lift = 4;

void draw_face(QPainter& painter, const Emblem& emblem, const QString& title)
{
    draw_table(painter, cloth, emblem.table);
    painter.save();
    // Moving comes before scaling, so the offset of one unit is not shrunk with the emblem.
    painter.translate(cloth.center() + QPointF(0, 1));
    painter.scale(centrepiece_scale, centrepiece_scale);
    emblem.draw(painter);
    painter.restore();

    painter.fillRect(plate, vertical_brush(palette::slate, palette::night));
    painter.fillRect(QRectF(plate.topLeft(), QSizeF(plate.width(), 1)), gold_brush());
    stage::TextStyle style = value_style(12.5);
    style.wrap = true;
    stage::draw_text(painter, plate.adjusted(11, 1, -11, -2), title, style);
}

stage::Art tile_art(const Emblem& emblem, const QString& title)
{
    // The painter function keeps its own copies of emblem and title, because it runs after this
    // call has returned.
    return {grown(box, shadow_reach(shadow_blur)), [=](QPainter& painter) {
                draw_shadow(painter, box, radius, shadow_blur);

                // The clip's hard edge is hidden under the frame.
                QPainterPath inside;
                inside.addRoundedRect(grown(box, -1), radius - 1, radius - 1);
                painter.save();
                painter.setClipPath(inside, Qt::IntersectClip);
                draw_face(painter, emblem, title);
                painter.restore();
                draw_gold_frame(painter, box, radius, 2);
            }};
}

} // namespace

GameTile::GameTile(const GameEntry& game)
    : game_(game), body_(decorate(tile_art(game.module.emblem, game.button->title))),
      glow_(body_.decorate(glow_art(box, radius, palette::pale_gold)))
{
    // The hit area belongs to the tile and not to the body, so it stays put when the body lifts.
    // Otherwise a pointer on the lower edge could lose the tile by lighting it.
    set_hit_area(box);
    restyle();
}

void GameTile::set_state(State state)
{
    state_ = state;
    restyle();
}

void GameTile::react(stage::PointerEvent& event)
{
    using enum stage::PointerEvent::Kind;
    if (event.kind == over || event.kind == out) {
        // Noted in every state, so a tile that becomes ready again under a resting pointer lights
        // up at once.
        hovered_ = event.kind == over;
        restyle();
    }
}

void GameTile::restyle()
{
    const bool lit = state_ == State::chosen || (state_ == State::ready && hovered_);
    glow_.set_visible(lit);
    body_.set_y(lit ? -lift : 0);
    body_.set_opacity(state_ == State::waiting ? dimmed_opacity : 1);
}

} // namespace quelmarin::session
