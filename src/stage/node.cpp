/*
 * Keeps a tree in which each node owns its children, and turns changes to it into marks and
 * dropped pixels in `painted_` for the renderer. A setter stores its value and, if that alters the
 * picture, marks the node and then its ancestors, up to one that is already marked or hidden. Hit
 * testing walks the same tree from front to back, mapping the point into each child's own
 * coordinates.
 */
#include "stage/node.h"

#include <algorithm>
#include <cmath>

namespace quelmarin::stage {

NodeRef::NodeRef(Node* node) : node_(node), alive_(node ? node->lifetime_.watch() : Lifetime::Watch{}) {}

Node::Node(Art art) : art_(std::move(art)) {}

Node::~Node() = default;

Node& Node::decorate(Art art, QPointF position)
{
    Node& picture = add({}, position, std::move(art));
    picture.set_pointer_transparent(true);
    return picture;
}

Node& Node::adopt(const QString& name, QPointF position, std::unique_ptr<Node> child)
{
    Node& added = *children_.emplace_back(std::move(child));
    added.name_ = name;
    added.position_ = position;
    added.parent_ = this;
    // Needs `parent_`, because the marks climb through it.
    added.mark_changed();
    // A node moved from elsewhere on the stage still has its `stage_`, so `entered_stage` does not
    // run for it again.
    if (stage_ && !added.stage_)
        added.enter(*stage_);
    return added;
}

void Node::enter(Stage& stage)
{
    stage_ = &stage;
    for (const auto& child : children_)
        child->enter(stage);
    // Runs after the children have entered, so an override finds them on the stage.
    entered_stage();
}

std::unique_ptr<Node> Node::release(Node& child)
{
    const auto place = std::ranges::find(children_, &child, &std::unique_ptr<Node>::get);
    Q_ASSERT(place != children_.end());
    std::unique_ptr<Node> released = std::move(*place);
    children_.erase(place);
    // The parent keeps the area to repaint, since the child is no longer below it when the
    // renderer looks.
    painted_.vacated |= std::exchange(released->painted_.all, {});
    mark_changed_below();
    return released;
}

void Node::remove(Node& child)
{
    release(child);
}

void Node::remove_children()
{
    if (children_.empty())
        return;
    // `children_` is already empty when the old children are destroyed, at the end of the loop.
    for (const auto& child : std::exchange(children_, {}))
        painted_.vacated |= child->painted_.all;
    mark_changed_below();
}

void Node::bring_to_front()
{
    if (parent_->children_.back().get() != this)
        move_into(*parent_);
}

void Node::move_into(Node& new_parent)
{
    new_parent.adopt(name_, position_, parent_->release(*this));
}

void Node::set_position(QPointF position)
{
    if (std::exchange(position_, position) != position)
        mark_changed();
}

void Node::set_scale(double x, double y)
{
    if (x == scale_x_ && y == scale_y_)
        return;
    scale_x_ = x;
    scale_y_ = y;
    mark_changed();
}

void Node::set_rotation(double degrees)
{
    // `fmod` keeps the sign: 270 becomes -90, and -450 becomes -90 at once.
    double reduced = std::fmod(degrees, 360);
    if (reduced > 180)
        reduced -= 360;
    else if (reduced < -180)
        reduced += 360;
    if (std::exchange(rotation_, reduced) != reduced)
        mark_changed();
}

QTransform Node::transform() const
{
    // Qt applies the last step first: a point is scaled, then turned, then moved.
    return QTransform::fromTranslate(x(), y()).rotate(rotation_).scale(scale_x_, scale_y_);
}

QTransform Node::stage_transform() const
{
    return parent_ ? transform() * parent_->stage_transform() : transform();
}

QRectF Node::extent() const
{
    QRectF all = art_.bounds;
    for (const auto& child : children_)
        if (child->visible_ && !child->is_mask_)
            all |= child->transform().mapRect(child->extent());
    return clip_box_ ? all & *clip_box_ : all;
}

void Node::set_art(Art art)
{
    // Only keyed art can be recognised as the same; art that draws without a key is taken as new
    // each time.
    if (!art.key.isEmpty() && art.key == art_.key && art.bounds == art_.bounds)
        return;
    if (!art.draw && !art_.draw && art.bounds == art_.bounds)
        return;
    art_ = std::move(art);
    redraw();
}

void Node::redraw()
{
    painted_.pixels = {};
    painted_.ahead = {};
    painted_.content_changed = true;
    mark_path();
}

void Node::set_opacity(double opacity)
{
    opacity = std::clamp(opacity, 0.0, 1.0);
    if (std::exchange(opacity_, opacity) != opacity)
        mark_changed();
}

bool Node::shown() const
{
    return visible_ && (!parent_ || parent_->shown());
}

void Node::set_visible(bool visible)
{
    if (std::exchange(visible_, visible) == visible)
        return;
    // Goes to the parent directly, because `mark_path` stops at a node that is now hidden and its
    // old area would stay on the screen.
    painted_.changed = true;
    if (parent_)
        parent_->mark_changed_below();
}

void Node::set_clip_box(std::optional<QRectF> box)
{
    if (std::exchange(clip_box_, box) != box)
        mark_changed();
}

void Node::set_mask(Node& mask)
{
    mask_ = &mask;
    mask.is_mask_ = true;
    mask.mark_changed();
    mark_changed();
}

void Node::set_zooming(bool zooming, std::optional<QSizeF> final_scale)
{
    final_scale_ = final_scale;
    if (std::exchange(zooming_, zooming) != zooming)
        mark_changed();
}

void Node::set_hit_area(const QRectF& area)
{
    // `emplace` starts an empty path, so the new area replaces the old one.
    hit_area_.emplace().addRect(area);
}

Node* Node::hit_test(QPointF point)
{
    // A scale of zero has no inverse to map the point with.
    if (!visible_ || pointer_transparent_ || is_mask_ || scale_x_ == 0 || scale_y_ == 0)
        return nullptr;
    if ((clip_box_ && !clip_box_->contains(point)) || !mask_covers(point))
        return nullptr;
    // Children come before the node's own area and may lie outside it. For a child at (100, 50)
    // with scale 2, the point (120, 70) becomes (10, 10).
    for (auto front = children_.rbegin(); front != children_.rend(); ++front)
        if (Node& child = **front; child.visible_)
            if (Node* hit = child.hit_test(child.transform().inverted().map(point)))
                return hit;
    return (hit_area_ ? hit_area_->contains(point) : art_.bounds.contains(point)) ? this : nullptr;
}

bool Node::mask_covers(QPointF point) const
{
    const Node* mask = mask_.get();
    // The mask may hang elsewhere in the tree, so the point travels through stage coordinates. Its
    // extent decides, not its paint.
    return !mask || mask->extent().contains(mask->from_stage(to_stage(point)));
}

void Node::mark_changed()
{
    painted_.changed = true;
    mark_path();
}

void Node::mark_path()
{
    // What is hidden needs no repaint, and is placed anew as a whole when it is shown.
    if (visible_ && parent_)
        parent_->mark_changed_below();
}

void Node::mark_changed_below()
{
    // A mark already set means that the path above was marked too, so many changes under one
    // parent climb only once.
    if (!std::exchange(painted_.changed_below, true))
        mark_path();
}

} // namespace quelmarin::stage
