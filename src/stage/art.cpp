#include "stage/art.h"

#include "assets/embed.h"

#include <QPainter>
#include <QSvgRenderer>

namespace quelmarin::stage {

void draw_svg(QPainter& painter, const QString& name, const QRectF& box, const QString& element)
{
    QSvgRenderer drawing(assets::file("drawings/" + name + ".svg"));
    Q_ASSERT_X(drawing.isValid(), "draw_svg", qPrintable(name));
    if (element.isEmpty())
        drawing.render(&painter, box);
    else
        drawing.render(&painter, element, box);
}

Art svg_art(const QString& name, const QRectF& box, const QString& element)
{
    return {box, [=](QPainter& painter) { draw_svg(painter, name, box, element); }, name + '#' + element};
}

Art image_art(const QImage& image, const QRectF& box)
{
    return {box, [=](QPainter& painter) {
                // The painter's own filter skips pixels when it shrinks a picture much.
                const QSize pixels = painter.transform().mapRect(box).size().toSize();
                painter.drawImage(box, image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            }};
}

} // namespace quelmarin::stage
