/*
 * Gathers changed rectangles into a short list, merging those that lie close together.
 */
#include "stage/damage.h"

#include <algorithm>

namespace quelmarin::stage {

namespace {

constexpr std::size_t most_rects = 32;
constexpr int tolerated_waste = 48 * 48;

int area(const QRect& rect)
{
    return rect.width() * rect.height();
}

} // namespace

void Damage::add(QRect rect)
{
    if (rect.isEmpty())
        return;
    // Negative on overlap: two equal 10 by 10 rects give 100 - 200 = -100.
    const auto waste = [&](const QRect& other) { return area(rect | other) - area(rect) - area(other); };
    while (!rects_.empty()) {
        const auto nearest = std::ranges::min_element(rects_, {}, waste);
        if (waste(*nearest) > tolerated_waste && rects_.size() < most_rects)
            break;
        // The grown rect may now be near others, so the search starts again.
        rect |= *nearest;
        rects_.erase(nearest);
    }
    rects_.push_back(rect);
}

} // namespace quelmarin::stage
