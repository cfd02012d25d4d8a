#include "stage/picture_cache.h"

#include "platform/pixels.h"

#include <QPainter>

namespace quelmarin::stage {

namespace {

QImage paint_art(const Art& art, QSizeF scale, bool for_turning)
{
    // A clear border lets the filter smooth the edges of a turned picture.
    const int border = for_turning ? 1 : 0;
    const QRect rect = pixel_rect(art.bounds, scale).adjusted(-border, -border, border, border);
    const bool opaque = art.opaque && !for_turning;
    QImage image = platform::blank_picture(rect.size(), opaque ? QImage::Format_RGB32
                                                               : QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(opaque ? Qt::black : Qt::transparent);
    image.setOffset(rect.topLeft());

    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    if (opaque) {
        // Stretched by a fraction of a pixel, so that it leaves no half-covered edge.
        painter.scale(rect.width() / art.bounds.width(), rect.height() / art.bounds.height());
        painter.translate(-art.bounds.topLeft());
    } else {
        painter.translate(-rect.topLeft());
        painter.scale(scale.width(), scale.height());
    }
    art.draw(painter);
    painter.end();
    return image;
}

} // namespace

QRect pixel_rect(const QRectF& bounds, QSizeF scale)
{
    // Without the inset, a rounding error would add a row of pixels to a picture that fits exactly.
    constexpr double inset = 1e-6;
    return QTransform::fromScale(scale.width(), scale.height())
        .mapRect(bounds)
        .adjusted(inset, inset, -inset, -inset)
        .toAlignedRect();
}

QImage PictureCache::pixels(const Art& art, QSizeF scale, bool for_turning)
{
    if (art.key.isEmpty())
        return paint_art(art, scale, for_turning);

    const QRectF& box = art.bounds;
    const QString key = art.key + QString::asprintf("|%g %g %g %g|%g %g|%d", box.x(), box.y(), box.width(),
                                                    box.height(), scale.width(), scale.height(), for_turning);
    if (const QImage* kept = kept_.object(key))
        return *kept;
    QImage image = paint_art(art, scale, for_turning);
    kept_.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

} // namespace quelmarin::stage
