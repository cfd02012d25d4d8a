#include "stage/painted_ring.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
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

QPainterPath ring_between(double nearest, double furthest)
{
    QPainterPath ring;
    ring.addEllipse({}, furthest + margin, furthest + margin);
    if (nearest > margin && nearest <= furthest)
        ring.addEllipse({}, nearest - margin, nearest - margin);
    return ring;
}

} // namespace

QPainterPath painted_ring(const QImage& pixels)
{
    const auto [nearest, furthest] = paint_radii(pixels);
    return ring_between(nearest, furthest);
}

QPainterPath painted_ring_if_smaller(const QImage& pixels)
{
    // A clip of any shape costs more for each pixel than a rectangle, so it must leave out a lot.
    constexpr double most_share = 0.6;
    const auto [nearest, furthest] = paint_radii(pixels);
    if (nearest > furthest)
        return {};
    const double outer = furthest + margin;
    const double inner = nearest > margin ? nearest - margin : 0;
    const double area = std::numbers::pi * (outer * outer - inner * inner);
    const double box = static_cast<double>(pixels.width()) * pixels.height();
    return area <= most_share * box ? ring_between(nearest, furthest) : QPainterPath();
}

} // namespace quelmarin::stage
