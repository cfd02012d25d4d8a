#pragma once

#include "stage/art.h"

#include <QCache>

namespace quelmarin::stage {

/// The pixels that `bounds` covers at `scale`, with the node's origin at pixel (0, 0).
QRect pixel_rect(const QRectF& bounds, QSizeF scale);

/// Turns art into pixels, and keeps those of keyed art for as long as its budget allows.
class PictureCache {
public:
    /// The image's offset is where its corner lies from the node's origin.
    QImage pixels(const Art& art, QSizeF scale, bool for_turning);
    void clear() { kept_.clear(); }

private:
    static constexpr qsizetype budget_in_bytes = qsizetype{16} * 1024 * 1024;

    QCache<QString, QImage> kept_{budget_in_bytes};
};

} // namespace quelmarin::stage
