#pragma once

#include <QImage>
#include <QTransform>

#include <optional>

namespace quelmarin::stage {

/// Radii about a picture's origin, in its pixels, that hold all of its paint.
struct Ring {
    double inner = 0; ///< Zero for a disc.
    double outer = 0;
};

/// Draws `pixels` over `target` through `transform`, which takes the picture's points (its first
/// pixel lies at `pixels.offset()`) to the target's pixels, filtered bilinearly as a smooth transform
/// is. Only pixels within `clip` and, if given, within `ring` are drawn, so a turning ring costs its
/// own pixels and not the square around it. Both images are RGB32 or premultiplied ARGB32. False,
/// having drawn nothing, for any other, for a transform that cannot be undone or shrinks to a speck,
/// and on a machine without the vector code.
bool draw_filtered(QImage& target, const QImage& pixels, const QTransform& transform, const QRect& clip,
                   const std::optional<Ring>& ring);

} // namespace quelmarin::stage
