#include "support/probe.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace quelmarin::support {

namespace {

using stage::Node;

/// Grids get finer by thirds, so that each has a point in the very middle.
constexpr int refinement = 3;
constexpr int coarse_grid = 9;
constexpr int fine_grid = 243;

/// The descendants of `root`, nearest first.
std::vector<Node*> descendants(Node& root)
{
    std::vector<Node*> nodes{&root};
    for (std::size_t next = 0; next < nodes.size(); ++next) {
        for (const auto& child : nodes[next]->children())
            nodes.push_back(child.get());
    }
    nodes.erase(nodes.begin());
    return nodes;
}

/// The part of the stage around the area where the node itself is hit.
QRectF own_area(const Node& node)
{
    return node.stage_transform().mapRect(node.hit_bounds()) & stage::area;
}

/// The middles of the cells of a grid over `area`, none of them smaller than a point.
std::vector<QPointF> grid_over(const QRectF& area, int divisions)
{
    const int columns = std::min(divisions, static_cast<int>(std::ceil(area.width())));
    const int rows = std::min(divisions, static_cast<int>(std::ceil(area.height())));
    std::vector<QPointF> points;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            points.emplace_back(area.left() + area.width() * (column + 0.5) / columns,
                                area.top() + area.height() * (row + 0.5) / rows);
    }
    return points;
}

class Search {
public:
    Search(stage::Stage& stage, const Node& wanted) : stage_(stage), wanted_(wanted) {}

    /// Tries ever finer grids, and takes from the first that hits the hit nearest to the middle.
    std::optional<QPointF> within(const QRectF& area, int finest) const
    {
        const auto off_centre = [&](QPointF point) { return QLineF(point, area.center()).length(); };
        for (int divisions = 1; divisions <= finest; divisions *= refinement) {
            std::vector<QPointF> points = grid_over(area, divisions);
            std::erase_if(points, [this](QPointF point) { return !hits(point); });
            if (!points.empty())
                return std::ranges::min(points, {}, off_centre);
        }
        return std::nullopt;
    }

private:
    bool hits(QPointF point) const
    {
        const Node* hit = &stage_.node_at(point);
        while (hit && hit != &wanted_)
            hit = hit->parent();
        return hit != nullptr;
    }

    stage::Stage& stage_;
    const Node& wanted_;
};

} // namespace

Node* find_node(Node& from, const QString& path)
{
    Node* node = &from;
    for (const QString& name : path.split('.')) {
        const std::vector<Node*> candidates = descendants(*node);
        const auto found = std::ranges::find(candidates, name, &Node::name);
        if (name.isEmpty() || found == candidates.end())
            return nullptr;
        node = *found;
    }
    return node;
}

std::optional<QPointF> touch_point(stage::Stage& stage, Node& node)
{
    if (!node.shown())
        return std::nullopt;

    const Search search(stage, node);
    if (const auto point = search.within(own_area(node), fine_grid))
        return point;

    std::vector<QRectF> parts;
    QRectF whole;
    for (const Node* descendant : descendants(node)) {
        if (const QRectF area = own_area(*descendant); descendant->shown() && !area.isEmpty()) {
            parts.push_back(area);
            whole |= area;
        }
    }
    if (const auto point = search.within(whole, 1))
        return point;
    for (const QRectF& part : parts) {
        if (const auto point = search.within(part, coarse_grid))
            return point;
    }
    return search.within(whole, fine_grid);
}

} // namespace quelmarin::support
