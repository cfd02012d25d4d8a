#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

#include <functional>

class QPainter;

namespace quelmarin::stage {

/// A picture as a recipe. The stage runs it once, at the resolution of the display, and keeps the
/// pixels; from then on moving, turning and fading the picture costs only a copy.
struct Art {
    /// Everything drawn, shadows included, in the node's own points.
    QRectF bounds;
    /// Runs later, so it captures by value. The painter is antialiased and has no pen.
    std::function<void(QPainter&)> draw;
    /// Pictures with the same key are the same picture: they share their pixels, which are also kept
    /// while no node shows them. Leave it empty for a picture that one node keeps for good.
    QString key;
    /// Promises to fill all of `bounds`, so that nothing behind it has to be painted.
    bool opaque = false;
    /// A plain shape, which costs less to draw than kept pixels cost to stretch or turn: while its node
    /// zooms or turns, it is drawn anew each time it is painted, as sharp as at rest. It is then drawn
    /// straight onto the screen, so it may set no blending of its own, and overlapping fills show
    /// through each other when it fades.
    bool drawn_live = false;
};

/// Paints assets/drawings/<name>.svg, or only its element with the id `element`, stretched to `box`.
void draw_svg(QPainter& painter, const QString& name, const QRectF& box, const QString& element = {});
Art svg_art(const QString& name, const QRectF& box, const QString& element = {});

Art image_art(const QImage& image, const QRectF& box);

/// A box whose centre is the origin: what a node needs that turns or grows about its middle.
constexpr QRectF centred(double width, double height)
{
    return {-width / 2, -height / 2, width, height};
}

} // namespace quelmarin::stage
