#pragma once

#include <QRect>

#include <vector>

namespace quelmarin::stage {

/// The pixels that must be painted again, as a few rectangles. Each costs a walk of the tree, so
/// neighbours are joined whenever that wastes little.
class Damage {
public:
    void add(QRect rect);
    std::vector<QRect> take() { return std::exchange(rects_, {}); }

private:
    std::vector<QRect> rects_;
};

} // namespace quelmarin::stage
