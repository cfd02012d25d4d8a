#include "stage/art.h"

#include "assets/embed.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <memory>

namespace quelmarin::stage {

namespace {

/// Read once: reading a drawing takes almost half as long as drawing it. There are few, all small.
/// Each thread keeps its own, since a reader is not shared between threads.
QSvgRenderer& drawing_named(const QString& name)
{
    thread_local QHash<QString, std::shared_ptr<QSvgRenderer>> read;
    std::shared_ptr<QSvgRenderer>& drawing = read[name];
    if (!drawing)
        drawing = std::make_shared<QSvgRenderer>(assets::file("drawings/" + name + ".svg"));
    return *drawing;
}

} // namespace

void draw_svg(QPainter& painter, const QString& name, const QRectF& box, const QString& element)
{
    QSvgRenderer& drawing = drawing_named(name);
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
