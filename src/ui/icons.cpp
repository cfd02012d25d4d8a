/*
 * Paints an icon's shape in any ink by drawing it off screen, recolouring it there and copying it
 * over pixel for pixel.
 */
#include "ui/icons.h"

#include <QPainter>
#include <QtMath>

namespace quelmarin::ui {

void draw_icon(QPainter& painter, Icon icon, const QRectF& box, const QBrush& ink)
{
    // The drawing serves as a stencil, laid on the device's own pixels so that it stays sharp.
    const QTransform to_device = painter.worldTransform();
    const QRect pixels = to_device.mapRect(box).toAlignedRect();
    if (!icon || pixels.isEmpty())
        return;

    QImage stencil(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels.
    stencil.fill(Qt::transparent);
    QPainter inker(&stencil);
    inker.setRenderHint(QPainter::Antialiasing);
    inker.setWorldTransform(to_device * QTransform::fromTranslate(-pixels.x(), -pixels.y()));
    stage::draw_svg(inker, QStringLiteral("icons/") + icon.name, box);
    inker.resetTransform();
    // SourceIn keeps the stencil's alpha and takes the colour from the ink, so the drawing's own
    // colours do not matter.
    inker.setCompositionMode(QPainter::CompositionMode_SourceIn);
    inker.fillRect(stencil.rect(), ink);
    inker.end();

    painter.save();
    // The stencil is already in device pixels, and the painter's transform would apply a second
    // time.
    painter.setWorldTransform({});
    painter.drawImage(pixels.topLeft(), stencil);
    painter.restore();
}

stage::Art icon_art(Icon icon, double size, const QBrush& ink)
{
    const QRectF box = stage::centred(size, size);
    return {box, [=](QPainter& painter) { draw_icon(painter, icon, box, ink); }};
}

} // namespace quelmarin::ui
