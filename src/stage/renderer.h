#pragma once

#include "stage/damage.h"
#include "stage/node.h"
#include "stage/picture_cache.h"

#include <deque>

namespace quelmarin::stage {

/// Keeps a picture of the tree up to date. A first pass follows the nodes' change marks and collects
/// the pixels that they left and entered; a second paints only those, from each node's kept pixels.
class Renderer {
public:
    explicit Renderer(Node& root) : root_(root) {}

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

    /// Pixels that changed because of a node: it and what lies after it in painting order.
    struct Change {
        Node* node; ///< Or, within a masked node, that node.
        QRect rect;
        bool anywhere; ///< A node was taken away, or a mask changed: its place in the order is lost.
    };
    /// The still paint beneath a node that keeps moving, kept so that it need not be painted each frame.
    struct Backdrop {
        QRect rect;
        NodeRef stop; ///< Everything that is painted before this node, and nothing after.
        QImage pixels;
        int used = 0;
        std::vector<QRect> to_repair; ///< Where a small change beneath the stop spoilt it.
    };

    static void forget_pixels(Node& node);
    void place(Node& node, const QTransform& outer, QRect clip, bool outer_changed);
    void note_change(Node& node, const QRect& rect, bool anywhere);
    void forget_spoilt_backdrops();
    void repair_backdrops();
    bool repair(Backdrop& backdrop);
    /// Paints all before `stop` within `rect`; false if that is not all the pixels there hold.
    bool paint_beneath(QPainter& painter, const QRect& rect, const Node* stop);
    void split_at_last_frame(const QRect& rect, std::vector<QRect>& rects) const;
    const Backdrop* backdrop_for(const QRect& rect);
    void plan_backdrop(const QRect& rect, const Backdrop* kept);
    QImage backdrop_pixels(QSize size);
    QImage copy_of_rect(const QRect& rect);
    void keep_backdrop(QImage pixels);
    void paint_backdrop_apart();
    QRect reach_after_zoom(const Node& node) const;

    void repaint(QPainter& painter, const QRect& rect);
    const Node* last_cover(const Node& node, const QRect& rect) const;
    void paint(QPainter& painter, Node& node, Inherited inherited);
    void paint_unmasked(QPainter& painter, Node& node, Inherited inherited);
    void paint_masked(QPainter& painter, Node& node, Node& mask, Inherited inherited);
    void paint_own(QPainter& painter, Node& node, const Inherited& inherited);
    void refresh_pixels(Node& node, bool zooming);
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
    /// While set, nodes are passed over until this one comes, which hides them all.
    const Node* cover_ = nullptr;

    int frame_ = 0;
    std::vector<Change> changes_;
    std::vector<QRect> repainted_before_;
    std::vector<Backdrop> backdrops_;
    QImage spare_pixels_; ///< Those of a backdrop let go, for the next.
    /// While set, the pixels of the rect being painted are kept as a backdrop when this node comes.
    Node* backdrop_stop_ = nullptr;
    QRect backdrop_rect_;
    /// While set, painting stops when this node comes.
    const Node* halt_at_ = nullptr;
    bool halted_ = false;
    int painted_apart_ = 0;
};

} // namespace quelmarin::stage
