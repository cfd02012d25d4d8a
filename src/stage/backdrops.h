#pragma once

#include "stage/node.h"

#include <QImage>
#include <QRect>

#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace quelmarin::stage {

/// Whether `a`'s own picture is painted before `b`'s.
bool painted_before(const Node* a, const Node* b);
/// Whether `node` is `ancestor` or lies within it.
bool holds(const Node* ancestor, const Node* node);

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
    int used = 0;                 ///< The last frame that drew it.
    std::vector<QRect> to_repair; ///< Where a small change beneath the stop spoilt it.
};

/// What the backdrops must know of the nodes' paint, which the renderer keeps. In pixels.
struct PaintedReach {
    /// Around a node's paint and its descendants'.
    std::function<QRect(const Node&)> all;
    /// What a zooming node will cover by the end of its zoom, empty if not known; nothing if it is not
    /// zooming.
    std::function<std::optional<QRect>(const Node&)> zoom;
};

/// A backdrop to keep: the pixels of `rect` as they are when `stop` comes.
struct BackdropPlan {
    Node* stop;
    /// The rect being painted, or more, where a zoom will reach: that is painted apart.
    QRect rect;
};

/// The kept backdrops, and when one is kept, drawn, repaired and let go. Only its pixels are painted
/// elsewhere, so that what it decides is seen from rectangles and the order of nodes alone.
class Backdrops {
public:
    explicit Backdrops(PaintedReach reach) : reach_(std::move(reach)) {}

    const std::vector<Backdrop>& kept() const { return kept_; }
    void clear() { kept_.clear(); }

    /// Lets go of those that `changes` spoilt all over or that have not been drawn for a while, and
    /// notes where a small change spoilt one.
    void forget_spoilt(std::span<const Change> changes, int frame);
    bool any_to_repair() const;
    /// Has `repair` paint each spoilt one again where it is spoilt; one that it cannot is let go.
    void repair(const std::function<bool(Backdrop&)>& repair);

    /// Adds `rect` to `rects`, split so that the part which the frame before painted too is painted
    /// as then, and a backdrop serves it.
    void split_at_last_frame(const QRect& rect, std::span<const QRect> repainted_before,
                             std::vector<QRect>& rects) const;
    /// The one to draw in place of all that lies beneath its stop in `rect`: the one whose stop comes
    /// last. It is noted as drawn in `frame`.
    const Backdrop* serving(const QRect& rect, int frame);
    /// Whether to keep a backdrop while `rect` is painted, beneath the first node that changed there,
    /// given the one that serves it.
    std::optional<BackdropPlan> plan(const QRect& rect, const Backdrop* serving,
                                     std::span<const Change> changes, std::span<const QRect> repainted_before,
                                     int frame);

    /// Memory for a backdrop's pixels, those of one let go if it has the size.
    QImage pixels_for(QSize size);
    /// Keeps `pixels` as planned. All together hold at most a few screens of `screen_area`: those drawn
    /// longest ago go first, and so does any that it overlaps whose stop does not come before its own.
    void keep(const BackdropPlan& plan, QImage pixels, int frame, int screen_area);

private:
    void let_go(Backdrop& backdrop);

    PaintedReach reach_;
    std::vector<Backdrop> kept_;
    QImage spare_pixels_;   ///< Those of a backdrop let go, for the next.
    int painted_apart_ = 0; ///< The last frame that painted one apart.
};

} // namespace quelmarin::stage
