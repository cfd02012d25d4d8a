#include "stage/painted_ring.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

namespace quelmarin::stage {

namespace {

// The filter spreads each pixel a little.
constexpr double margin = 3;

/// The radii between which all the paint lies, about the picture's origin.
std::pair<double, double> paint_radii(const QImage& pixels)
{
    double nearest = std::numeric_limits<double>::infinity();
    double furthest = 0;
    const QPoint origin = -pixels.offset();
    for (int y = 0; y < pixels.height(); ++y) {
        const std::span row(reinterpret_cast<const QRgb*>(pixels.constScanLine(y)), pixels.width());
        const auto note_first_paint = [&](int from, int step) {
            for (int x = from; x >= 0 && x < pixels.width(); x += step) {
                if (row[x] == 0)
                    continue;
                const double distance = std::hypot(x + 0.5 - origin.x(), y + 0.5 - origin.y());
                nearest = std::min(nearest, distance);
                furthest = std::max(furthest, distance);
                return;
            }
        };
        // A row's paint is furthest at its ends, and nearest on either side of the origin.
        const int middle = std::clamp(origin.x(), 0, pixels.width() - 1);
        note_first_paint(0, +1);
        note_first_paint(pixels.width() - 1, -1);
        note_first_paint(middle, +1);
        note_first_paint(middle, -1);
    }

    return {nearest, furthest};
}

} // namespace

Ring painted_ring(const QImage& pixels)
{
    const auto [nearest, furthest] = paint_radii(pixels);
    if (nearest > furthest)
        return Ring{0, margin};
    return Ring{nearest > margin ? nearest - margin : 0, furthest + margin};
}

} // namespace quelmarin::stage
