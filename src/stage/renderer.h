#pragma once

#include "stage/backdrops.h"
#include "stage/damage.h"
#include "stage/node.h"
#include "stage/picture_cache.h"

#include <deque>
#include <functional>
#include <optional>

namespace quelmarin::stage {

/// Keeps a picture of the tree up to date, in two passes a frame. The first, `place`, follows the
/// nodes' change marks, notes where each node now paints, and collects the pixels that nodes left and
/// entered, with the changes that caused them. The second paints only those rects, each in one pass
/// over the tree from the nodes' kept pixels, which are drawn again only when their scale changes.
/// A pass skips what an opaque node hides, starts from a kept backdrop where one holds all beneath its
/// stop, and may keep one for the next frames (`Backdrops` decides which). Frames that paint little
/// also paint pictures ahead: those asked for, and those that a coming zoom will need.
class Renderer {
public:
    explicit Renderer(Node& root);

    /// Also while pictures wait to be painted ahead, so that frames which change nothing paint them.
    bool out_of_date() const
    {
        return root_.painted_.changed_below || !unreported_.isEmpty() || !to_paint_ahead_.empty();
    }
    void resize(QSize pixels);
    void update();
    void paint_ahead(Node& node);
    void paint_ahead(Node& node, Node& zoomed, QSizeF zoomed_scale);

    const QImage& image() const { return image_; }
    /// What has been painted since the last call.
    QRegion take_changes() { return std::exchange(unreported_, {}); }

private:
    /// What a node takes over from its ancestors while it is painted.
    struct Inherited {
        QRect clip;
        double opacity = 1;
        bool zooming = false;
    };

    /// One painting pass over a rect of the tree.
    struct Pass {
        /// While set, nodes are passed over until this one comes, which hides them all.
        const Node* cover = nullptr;
        /// While set, painting stops when this node comes.
        const Node* halt_at = nullptr;
        bool halted = false;
        /// While set, the pixels of its rect are kept as a backdrop when its stop comes.
        std::optional<BackdropPlan> keep;
    };

    static void forget_pixels(Node& node);
    void place(Node& node, const QTransform& outer, QRect clip, bool outer_changed);
    void note_change(Node& node, const QRect& rect, bool anywhere);
    bool repair(Backdrop& backdrop);
    /// Paints all before `stop` within `rect`; false if that is not all the pixels there hold.
    bool paint_beneath(QPainter& painter, const QRect& rect, const Node* stop);
    QImage copy_of_rect(const QRect& rect);
    void paint_backdrop_apart(const BackdropPlan& plan);
    QRect reach_after_zoom(const Node& node) const;

    void repaint(QPainter& painter, const QRect& rect);
    const Node* last_cover(const Node& node, const QRect& rect) const;
    void paint(QPainter& painter, Node& node, Inherited inherited, Pass& pass);
    void paint_unmasked(QPainter& painter, Node& node, Inherited inherited, Pass& pass);
    void paint_masked(QPainter& painter, Node& node, Node& mask, Inherited inherited, Pass& pass);
    void paint_own(QPainter& painter, Node& node, const Inherited& inherited);
    void refresh_pixels(Node& node, bool zooming);
    /// The node's turns and scales up to the root, each node's scale as `scale_of` has it, then the
    /// display's: the transform that its pixels are drawn for.
    QTransform turned_and_scaled(const Node& node, const std::function<QSizeF(const Node&)>& scale_of) const;
    std::optional<QTransform> transform_after_zoom(const Node& node) const;
    void work_ahead();
    void work_ahead_for_zooms();

    Node& root_;
    QImage image_;
    QSizeF display_scale_;
    Damage damage_;
    QRegion unreported_;
    PictureCache pictures_;
    std::deque<NodeRef> to_paint_ahead_;
    struct ZoomAhead {
        NodeRef node;
        NodeRef zoomed;
        QSizeF scale;
    };
    std::deque<ZoomAhead> to_zoom_ahead_;

    int frame_ = 0;
    std::vector<Change> changes_;
    std::vector<QRect> repainted_before_;
    Backdrops backdrops_;
};

} // namespace quelmarin::stage
