#include "stage/backdrops.h"

#include <algorithm>
#include <cstdint>

namespace quelmarin::stage {

namespace {

// Below this many pixels, keeping a backdrop saves less than its copy costs.
constexpr int smallest_backdrop = 128 * 128;
// A backdrop that no frame has used for this long is let go.
constexpr int backdrop_idle_frames = 8;
// All backdrops together hold at most this many screens of pixels.
constexpr int backdrop_screens = 2;
// A backdrop spoilt in at most this share of its pixels is painted again only there.
constexpr int most_repaired_share = 4; // As one part in this many.

int depth_of(const Node* node)
{
    int depth = 0;
    for (; node->parent(); node = node->parent())
        ++depth;
    return depth;
}

int area_of(const QRect& rect)
{
    return rect.width() * rect.height();
}

} // namespace

bool holds(const Node* ancestor, const Node* node)
{
    for (; node; node = node->parent())
        if (node == ancestor)
            return true;
    return false;
}

bool painted_before(const Node* a, const Node* b)
{
    if (a == b)
        return false;
    const Node* x = a;
    const Node* y = b;
    for (int depth = depth_of(a) - depth_of(b); depth > 0; --depth)
        x = x->parent();
    for (int depth = depth_of(b) - depth_of(a); depth > 0; --depth)
        y = y->parent();
    if (x == y)
        return x == a;
    while (x->parent() != y->parent()) {
        x = x->parent();
        y = y->parent();
    }
    if (!x->parent())
        return false;
    for (const auto& sibling : x->parent()->children()) {
        if (sibling.get() == x)
            return true;
        if (sibling.get() == y)
            return false;
    }
    return false;
}

void Backdrops::let_go(Backdrop& backdrop)
{
    backdrop.to_repair.clear();
    spare_pixels_ = std::move(backdrop.pixels);
}

void Backdrops::forget_spoilt(std::span<const Change> changes, int frame)
{
    for (Backdrop& backdrop : kept_) {
        const Node* stop = backdrop.stop.get();
        bool whole = !stop || frame - backdrop.used > backdrop_idle_frames;
        std::int64_t spoilt = 0;
        for (auto change = changes.begin(); change != changes.end() && !whole; ++change) {
            const QRect within = change->rect & backdrop.rect;
            if (within.isEmpty() || !(change->anywhere || painted_before(change->node, stop)))
                continue;
            // A change of the order, or of what holds the stop, reaches past its rect.
            whole = change->anywhere || holds(change->node, stop);
            backdrop.to_repair.push_back(within);
            spoilt += area_of(within);
            // Painting much of it again costs as much as painting it afresh where it is used.
            whole |= most_repaired_share * spoilt > area_of(backdrop.rect);
        }
        if (whole)
            let_go(backdrop);
    }
    std::erase_if(kept_, [](const Backdrop& backdrop) { return backdrop.pixels.isNull(); });
}

bool Backdrops::any_to_repair() const
{
    return std::ranges::any_of(kept_, [](const Backdrop& backdrop) { return !backdrop.to_repair.empty(); });
}

void Backdrops::repair(const std::function<bool(Backdrop&)>& repair)
{
    for (Backdrop& backdrop : kept_)
        if (!backdrop.to_repair.empty() && !repair(backdrop))
            let_go(backdrop);
    std::erase_if(kept_, [](const Backdrop& backdrop) { return backdrop.pixels.isNull(); });
}

void Backdrops::split_at_last_frame(const QRect& rect, std::span<const QRect> repainted_before,
                                    std::vector<QRect>& rects) const
{
    // A small change beside a moving picture, merged with it, would reach past its backdrop and have
    // all that lies beneath painted again. What the frame before painted is painted as then, so that a
    // backdrop serves, and the strips around it apart.
    constexpr int most_outside = 4; // Of the rect, as a part of it.
    QRect best;
    for (const QRect& before : repainted_before) {
        if (area_of(before) >= smallest_backdrop && area_of(before & rect) > area_of(best & rect))
            best = before;
    }
    const QRect inside = best & rect;
    const bool backdrop_holds_all =
        std::ranges::any_of(kept_, [&](const Backdrop& backdrop) { return backdrop.rect.contains(rect); });
    if (rect.isEmpty() || inside.isEmpty() || inside == rect || backdrop_holds_all ||
        most_outside * (area_of(rect) - area_of(inside)) > area_of(rect)) {
        if (!rect.isEmpty())
            rects.push_back(rect);
        return;
    }
    rects.push_back(inside);
    const QRect strips[] = {
        {rect.left(), rect.top(), rect.width(), inside.top() - rect.top()},
        {rect.left(), inside.bottom() + 1, rect.width(), rect.bottom() - inside.bottom()},
        {rect.left(), inside.top(), inside.left() - rect.left(), inside.height()},
        {inside.right() + 1, inside.top(), rect.right() - inside.right(), inside.height()},
    };
    for (const QRect& strip : strips)
        if (!strip.isEmpty())
            rects.push_back(strip);
}

const Backdrop* Backdrops::serving(const QRect& rect, int frame)
{
    Backdrop* best = nullptr;
    for (Backdrop& backdrop : kept_) {
        const Node* stop = backdrop.stop.get();
        // The stop must be reached, or nothing after it would be painted.
        if (backdrop.rect.contains(rect) && stop->shown() && reach_.all(*stop).intersects(rect) &&
            (!best || painted_before(best->stop.get(), stop)))
            best = &backdrop;
    }
    if (best)
        best->used = frame;
    return best;
}

std::optional<BackdropPlan> Backdrops::plan(const QRect& rect, const Backdrop* serving,
                                            std::span<const Change> changes,
                                            std::span<const QRect> repainted_before, int frame)
{
    if (area_of(rect) < smallest_backdrop)
        return std::nullopt;
    Node* first = nullptr;
    for (const Change& change : changes) {
        if (!change.rect.intersects(rect))
            continue;
        if (change.anywhere)
            return std::nullopt;
        if (!first || painted_before(change.node, first))
            first = change.node;
    }
    if (!first || !first->shown() || !reach_.all(*first).intersects(rect))
        return std::nullopt;
    // A kept one that stops earlier still serves, but more can be kept now.
    if (serving && !painted_before(serving->stop.get(), first))
        return std::nullopt;
    // Where the same pixels were painted in the frame before, they are likely to be again. A zoom
    // paints more each frame, so what lies beneath all that it will cover is painted apart, once.
    if (std::ranges::find(repainted_before, rect) != repainted_before.end())
        return BackdropPlan{first, rect};
    const std::optional<QRect> zoom = reach_.zoom(*first);
    if (!zoom || frame - painted_apart_ < backdrop_idle_frames)
        return std::nullopt;
    painted_apart_ = frame;
    return BackdropPlan{first, rect | *zoom};
}

QImage Backdrops::pixels_for(QSize size)
{
    // Fresh memory of a screen's size takes longer to touch than to fill.
    QImage pixels = std::exchange(spare_pixels_, {});
    if (pixels.size() != size)
        pixels = QImage(size, QImage::Format_RGB32);
    return pixels;
}

void Backdrops::keep(const BackdropPlan& plan, QImage pixels, int frame, int screen_area)
{
    const int most = backdrop_screens * screen_area - area_of(plan.rect);
    std::ranges::sort(kept_, std::greater{}, &Backdrop::used);
    int kept = 0;
    // One that stops earlier is kept, for when a change between the two stops spoils the new one.
    std::erase_if(kept_, [&](Backdrop& backdrop) {
        kept += area_of(backdrop.rect);
        const bool dropped = kept > most || (backdrop.rect.intersects(plan.rect) &&
                                             !painted_before(backdrop.stop.get(), plan.stop));
        if (dropped)
            spare_pixels_ = std::move(backdrop.pixels);
        return dropped;
    });
    kept_.push_back({plan.rect, plan.stop, std::move(pixels), frame});
}

} // namespace quelmarin::stage
