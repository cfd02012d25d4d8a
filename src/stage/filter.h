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

/// The ways to filter a turned or stretched picture. The first two give the same pixels.
enum class FilterPath {
    vector, ///< Four pixels at a time, on x86 machines with SSSE3.
    scalar, ///< One pixel at a time, on every machine.
    qt,     ///< Left to Qt's smooth transform.
};

bool can_filter_with(FilterPath path);
/// The path that `draw_filtered` takes: the fastest that the machine can, unless the environment
/// variable QUELMARIN_FILTER names another (`vector`, `scalar` or `qt`) or a test has forced one.
FilterPath filter_path();
/// Until called again with nothing.
void force_filter_path(std::optional<FilterPath> path);

/// Draws `pixels` over `target` through `transform`, which takes the picture's points (its first
/// pixel lies at `pixels.offset()`) to the target's pixels, filtered bilinearly as a smooth transform
/// is. Only pixels within `clip` and, if given, within `ring` are drawn, so a turning ring costs its
/// own pixels and not the square around it. Both images are RGB32 or premultiplied ARGB32. False,
/// having drawn nothing, for any other, for a transform that cannot be undone or shrinks to a speck,
/// and while the path is Qt's.
bool draw_filtered(QImage& target, const QImage& pixels, const QTransform& transform, const QRect& clip,
                   const std::optional<Ring>& ring);

} // namespace quelmarin::stage
