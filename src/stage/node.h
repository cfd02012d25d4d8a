#pragma once

#include "stage/art.h"
#include "stage/events.h"
#include "stage/filter.h"
#include "stage/lifetime.h"

#include <QPainterPath>
#include <QTransform>

#include <memory>
#include <optional>
#include <vector>

namespace quelmarin::stage {

class Node;
class Stage;

/// A pointer to a node that becomes null when the node is destroyed.
class NodeRef {
public:
    NodeRef() = default;
    NodeRef(Node* node);
    Node* get() const { return alive_.expired() ? nullptr : node_; }

private:
    Node* node_ = nullptr;
    Lifetime::Watch alive_;
};

/// One named thing on the stage: a picture of its own, if it has one, with its children in front.
/// Setting a property to the value that it has costs nothing and repaints nothing.
class Node {
public:
    explicit Node(Art art = {});
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The tree

    /// Makes a `T` from `arguments` and puts it in front of the other children.
    template <std::derived_from<Node> T = Node, class... Arguments>
    T& add(const QString& name, QPointF position = {}, Arguments&&... arguments)
    {
        auto child = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& added = *child;
        adopt(name, position, std::move(child));
        return added;
    }
    /// Adds a nameless picture that the pointer passes through.
    Node& decorate(Art art, QPointF position = {});
    Node& adopt(const QString& name, QPointF position, std::unique_ptr<Node> child);
    /// Destroys the child.
    void remove(Node& child);
    void remove_children();
    void bring_to_front();
    /// Makes this node the frontmost child of another one, with its properties as they are.
    void move_into(Node& new_parent);

    const QString& name() const { return name_; }
    Node* parent() const { return parent_; }
    /// Back to front.
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }

    // Placement, in the parent's points

    QPointF position() const { return position_; }
    double x() const { return position_.x(); }
    double y() const { return position_.y(); }
    void set_position(QPointF position);
    void set_x(double x) { set_position({x, y()}); }
    void set_y(double y) { set_position({x(), y}); }

    double scale_x() const { return scale_x_; }
    double scale_y() const { return scale_y_; }
    void set_scale(double scale) { set_scale(scale, scale); }
    void set_scale(double x, double y);

    /// Degrees clockwise; reads back within -180..180.
    double rotation() const { return rotation_; }
    void set_rotation(double degrees);

    QPointF to_stage(QPointF local) const { return stage_transform().map(local); }
    QPointF from_stage(QPointF point) const { return stage_transform().inverted().map(point); }
    QTransform transform() const;
    QTransform stage_transform() const;
    /// Around the node and its visible descendants, in its own points.
    QRectF extent() const;

    // Appearance

    void set_art(Art art);
    const Art& art() const { return art_; }

    double opacity() const { return opacity_; }
    void set_opacity(double opacity);

    bool visible() const { return visible_; }
    /// Visible, and so are all its ancestors.
    bool shown() const;
    void set_visible(bool visible);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

    /// Cuts an upright node and its descendants to a box in its own points. Cheaper than a mask.
    void set_clip_box(std::optional<QRectF> box);
    /// Shows the node only where `mask`, a node elsewhere in the tree, has paint; the mask itself is
    /// no longer seen or hit.
    void set_mask(Node& mask);
    /// While set, a change of scale stretches the kept pixels of the node and its descendants in place
    /// of drawing them anew. Tweens set it themselves; a clip that pulses keeps it set.
    /// If the scale at which the zoom will end is known, the pictures are drawn just once, for that.
    void set_zooming(bool zooming, std::optional<QSizeF> final_scale = {});

    // The pointer

    /// Where the node itself is hit, in its own points. Without one, that is the bounds of its art.
    void set_hit_area(const QPainterPath& area) { hit_area_ = area; }
    void set_hit_area(const QRectF& area);
    /// Lets the pointer pass through the node and its descendants.
    void set_pointer_transparent(bool transparent) { pointer_transparent_ = transparent; }

    /// The frontmost node at `point`, given in this node's points.
    Node* hit_test(QPointF point);
    /// Around the area where the node itself is hit.
    QRectF hit_bounds() const { return hit_area_ ? hit_area_->boundingRect() : art_.bounds; }

    /// These bubble from the node that was hit up to the screen's root, so the root's `on_release`
    /// hears a release anywhere. The pointer is a hand over a node with a press or click handler.
    PointerHandler on_press, on_release, on_click, on_right_press, on_over, on_out;

protected:
    /// Null until the node is part of a stage's tree.
    Stage* stage() const { return stage_; }
    /// Drops the kept pixels: the art would draw something else now.
    void redraw();

    virtual void entered_stage() {}
    /// A control's own reaction to the pointer. It runs before the attached handler.
    virtual void react(PointerEvent&) {}

private:
    friend class NodeRef;
    friend class Pointer;
    friend class Renderer;
    friend class Stage;

    void enter(Stage& stage);
    std::unique_ptr<Node> release(Node& child);
    void mark_changed();
    void mark_path();
    void mark_changed_below();
    bool mask_covers(QPointF point) const;

    /// The renderer's notes on this node. Rectangles are in pixels.
    struct Painted {
        bool changed = true;         ///< It and all below it must be placed anew.
        bool content_changed = true; ///< Its own picture differs.
        bool changed_below = false;
        QTransform transform;
        QRect own;
        QRect all;     ///< With its descendants.
        QRect vacated; ///< By children that were removed.
        QImage pixels;
        QSizeF pixel_scale;
        std::optional<Ring> ring; ///< Holds all the paint of a large turning or stretched picture.
        bool ring_known = false;
        bool turned = false; ///< It has been seen at an angle, and probably will be again.
        bool pinned = false; ///< It was painted ahead, and keeps its pixels off the stage too.
        QImage ahead;        ///< Painted ahead for a zoom, at `ahead_scale`.
        QSizeF ahead_scale;
        bool ahead_turned = false;
    };

    QString name_;
    Node* parent_ = nullptr;
    Stage* stage_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;

    QPointF position_;
    double scale_x_ = 1;
    double scale_y_ = 1;
    double rotation_ = 0;
    double opacity_ = 1;
    bool visible_ = true;
    bool zooming_ = false;
    std::optional<QSizeF> final_scale_;
    bool is_mask_ = false;
    bool pointer_transparent_ = false;

    Art art_;
    std::optional<QRectF> clip_box_;
    std::optional<QPainterPath> hit_area_;
    NodeRef mask_;
    Painted painted_;
    Lifetime lifetime_;
};

} // namespace quelmarin::stage
