#pragma once

#include "games/draw/skin.h"
#include "stage/art.h"

#include <QBrush>

/// The pictures of the twelve positions, wherever they appear.
namespace quelmarin::games::draw {

/// Gold for the wheel, copper for the clockwork. It spans the shape that it paints.
QBrush metal_brush(const Skin& skin);

QString figure_name(const Skin& skin, int position);
void draw_figure(QPainter& painter, const Skin& skin, int position, const QRectF& box);

/// The figure's colour, lit from behind the figure.
QBrush enamel_brush(const Skin& skin, int position, QPointF centre, double radius);
/// The figure on a disc of its colour, about the origin.
stage::Art token_art(const Skin& skin, int position, double radius);
/// The position's number on a small dark disc.
void draw_number(QPainter& painter, const Skin& skin, int position, QPointF centre, double radius);

} // namespace quelmarin::games::draw
