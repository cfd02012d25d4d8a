#include "support/pixels.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <limits>

namespace quelmarin::support {

int largest_difference(const QImage& a, const QImage& b, QRect area)
{
    if (a.size() != b.size() || a.format() != b.format() || a.depth() != 32)
        return std::numeric_limits<int>::max();
    area = area.isEmpty() ? a.rect() : area & a.rect();
    int largest = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // Channel by channel, whatever their order.
        const uchar* p = a.constScanLine(y) + std::ptrdiff_t{4} * area.left();
        const uchar* q = b.constScanLine(y) + std::ptrdiff_t{4} * area.left();
        for (int byte = 0; byte < 4 * area.width(); ++byte)
            largest = std::max(largest, std::abs(p[byte] - q[byte]));
    }
    return largest;
}

} // namespace quelmarin::support
