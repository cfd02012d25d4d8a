#include "stage/renderer.h"

#include "platform/pixels.h"
#include "stage/paint_thread.h"
#include "stage/painted_ring.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace quelmarin::stage {

namespace {

// Snapping and filtering can spill this many pixels past a picture's bounds.
constexpr double spill = 2;
// Turned pictures are kept a little finer than the display, to make up for the filter's blur.
constexpr double turning_oversample = 1.25;
// A zooming picture is drawn anew once its kept pixels would be stretched by more than this.
constexpr double most_stretch = 1.6;
// Below this width in pixels, cutting a turning or stretched picture to its ring costs more than it saves.
constexpr int smallest_ring = 160;
// Below this many pixels, a clip drawn in full costs less than cutting it to a ring with Qt's clip.
constexpr int smallest_ring_clip = 128 * 128;
// Qt's clip to a ring costs more for each pixel than a rectangle, so for a picture that is only
// stretched it must leave out a lot.
constexpr double most_ring_share = 0.6;
// The square points that are painted ahead with each frame: about 2 ms of drawing at 1366 by 768, so
// that a screen that prepares many pictures at once stays as smooth as one that moves.
constexpr double work_ahead_per_frame = 20'000;

bool is_upright(const QTransform& transform)
{
    return transform.type() <= QTransform::TxScale && transform.m11() > 0 && transform.m22() > 0;
}

/// The most that the transform stretches anything, which turning does not change.
double greatest_scale(const QTransform& t)
{
    return (std::hypot(t.m11() + t.m22(), t.m12() - t.m21()) +
            std::hypot(t.m11() - t.m22(), t.m12() + t.m21())) /
           2;
}

bool nearly_equal(QSizeF a, QSizeF b)
{
    return std::abs(a.width() - b.width()) < 1e-6 && std::abs(a.height() - b.height()) < 1e-6;
}

/// Around a circle about the origin, however the transform turns it.
QRectF circle_reach(const QTransform& t, double radius)
{
    const double x = radius * std::hypot(t.m11(), t.m21());
    const double y = radius * std::hypot(t.m12(), t.m22());
    return {t.dx() - x, t.dy() - y, 2 * x, 2 * y};
}

QSizeF axis_scales(const QTransform& transform)
{
    return {std::abs(transform.m11()), std::abs(transform.m22())};
}

/// The scale at which to keep the pixels of a picture drawn through `transform`.
QSizeF pixel_scale_for(const QTransform& transform, bool turned)
{
    return turned ? QSizeF(1, 1) * greatest_scale(transform) * turning_oversample : axis_scales(transform);
}

QPoint snapped_origin(const QTransform& transform)
{
    return QPointF(transform.dx(), transform.dy()).toPoint();
}

/// Cut before rounding, because a node can lie further off than an integer reaches.
QRect pixels_within(const QRectF& rect, const QRect& clip)
{
    const QRectF inside = rect & QRectF(clip);
    return inside.isEmpty() ? QRect() : inside.toAlignedRect();
}

QRect clip_of(const std::optional<QRectF>& box, const QTransform& transform, const QRect& outer)
{
    return box ? pixels_within(transform.mapRect(*box), outer) : outer;
}

/// Whether Qt's clip to `ring` saves more than it costs. A turned square reaches so far past its paint
/// that cutting it always pays.
bool worth_clipping(const QImage& pixels, const Ring& ring, bool turned, const QRect& clip)
{
    if (clip.width() * clip.height() < smallest_ring_clip)
        return false;
    const double area = std::numbers::pi * (ring.outer * ring.outer - ring.inner * ring.inner);
    const double box = static_cast<double>(pixels.width()) * pixels.height();
    return turned || area <= most_ring_share * box;
}

void paint_filtered(QPainter& painter, const QImage& pixels, const std::optional<Ring>& ring, bool turned,
                    const QTransform& transform, const QRect& clip)
{
    // Straight into the pixels where nothing of the painter's is in the way: Qt's filter costs more,
    // and can cut to a ring only with a clip path, which costs more still.
    QPaintDevice* device = painter.device();
    // Only the painter's window shifts it, as the world transform is replaced below.
    const QTransform view = painter.worldTransform().inverted() * painter.deviceTransform();
    if (device && device->devType() == QInternal::Image && view.type() <= QTransform::TxTranslate &&
        painter.compositionMode() == QPainter::CompositionMode_SourceOver && painter.opacity() == 1) {
        auto& target = *static_cast<QImage*>(device);
        // Writing to shared pixels would part them from the painter's.
        if (target.isDetached() &&
            stage::draw_filtered(target, pixels, transform * view, view.mapRect(clip), ring))
            return;
    }

    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipRect(clip);
    painter.setWorldTransform(transform);
    // A ring is laid out over its whole height, however little of it the clip holds.
    if (ring && worth_clipping(pixels, *ring, turned, clip)) {
        QPainterPath path;
        path.addEllipse({}, ring->outer, ring->outer);
        if (ring->inner > 0)
            path.addEllipse({}, ring->inner, ring->inner);
        painter.setClipPath(path, Qt::IntersectClip);
    }
    painter.drawImage(pixels.offset(), pixels);
    painter.setWorldTransform({});
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

void draw_live(QPainter& painter, const Art& art, const QTransform& transform, const QRect& clip)
{
    painter.save();
    painter.setClipRect(clip);
    painter.setWorldTransform(transform);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    art.draw(painter);
    painter.restore();
}

int area_of(const QRect& rect)
{
    return rect.width() * rect.height();
}

} // namespace

Renderer::Renderer(Node& root)
    : root_(root),
      backdrops_({[](const Node& node) { return node.painted_.all; },
                  [this](const Node& node) -> std::optional<QRect> {
                      return node.zooming_ ? std::optional(reach_after_zoom(node)) : std::nullopt;
                  }})
{
}

void Renderer::resize(QSize pixels)
{
    if (pixels == image_.size())
        return;
    image_ = platform::blank_picture(pixels, QImage::Format_RGB32);
    display_scale_ = {static_cast<double>(pixels.width()) / platform::stage_size.width(),
                      static_cast<double>(pixels.height()) / platform::stage_size.height()};
    pictures_.clear();
    backdrops_.clear();
    forget_pixels(root_);
    unreported_ = {};
    damage_.add(image_.rect());
}

void Renderer::update()
{
    ++frame_;
    place(root_, QTransform::fromScale(display_scale_.width(), display_scale_.height()), image_.rect(),
          false);
    backdrops_.forget_spoilt(changes_, frame_);
    std::vector<QRect> rects;
    for (const QRect& rect : damage_.take())
        backdrops_.split_at_last_frame(rect & image_.rect(), repainted_before_, rects);
    int repainted = 0;
    for (const QRect& rect : rects)
        repainted += area_of(rect);
    // Pictures for later, and a zoom that will come, can wait for a frame that paints little.
    const bool paints_little = repainted < area_of(image_.rect()) / 4;
    const bool for_later = !to_paint_ahead_.empty() && paints_little;
    const bool for_zooms = !to_zoom_ahead_.empty() && paints_little;
    const bool to_repair = backdrops_.any_to_repair();
    if (!rects.empty() || for_later || for_zooms || to_repair) {
        run_on_paint_thread([&] {
            backdrops_.repair([&](Backdrop& backdrop) { return repair(backdrop); });
            QPainter painter(&image_);
            for (const QRect& rect : rects) {
                repaint(painter, rect);
                unreported_ += rect;
            }
            if (for_later)
                work_ahead();
            if (for_zooms)
                work_ahead_for_zooms();
        });
    }
    changes_.clear();
    repainted_before_ = std::move(rects);
}

void Renderer::paint_ahead(Node& node)
{
    if (node.art_.draw)
        to_paint_ahead_.emplace_back(&node);
    for (const auto& child : node.children_)
        paint_ahead(*child);
}

void Renderer::paint_ahead(Node& node, Node& zoomed, QSizeF zoomed_scale)
{
    if (node.art_.draw)
        to_zoom_ahead_.push_back({&node, &zoomed, zoomed_scale});
    for (const auto& child : node.children_)
        paint_ahead(*child, zoomed, zoomed_scale);
}

void Renderer::work_ahead_for_zooms()
{
    for (double done = 0; done < work_ahead_per_frame && !to_zoom_ahead_.empty();
         to_zoom_ahead_.pop_front()) {
        Node* node = to_zoom_ahead_.front().node.get();
        const Node* zoomed = to_zoom_ahead_.front().zoomed.get();
        if (!node || !zoomed || !node->art_.draw || node->art_.drawn_live)
            continue;
        // As the zoom will find it: see refresh_pixels.
        const QSizeF zoomed_scale = to_zoom_ahead_.front().scale;
        const QTransform transform = turned_and_scaled(*node, [&](const Node& step) {
            return &step == zoomed ? zoomed_scale : QSizeF(step.scale_x_, step.scale_y_);
        });
        Node::Painted& painted = node->painted_;
        painted.ahead_turned = painted.turned || transform.type() > QTransform::TxScale;
        painted.ahead_scale = pixel_scale_for(transform, painted.ahead_turned).expandedTo({1e-3, 1e-3});
        painted.ahead = pictures_.pixels(node->art_, painted.ahead_scale, painted.ahead_turned);
        done += node->art_.bounds.width() * node->art_.bounds.height();
    }
}

void Renderer::work_ahead()
{
    for (double done = 0; done < work_ahead_per_frame && !to_paint_ahead_.empty();
         to_paint_ahead_.pop_front()) {
        Node* node = to_paint_ahead_.front().get();
        if (!node || !node->art_.draw)
            continue;
        node->painted_.pinned = true;
        if (!node->painted_.pixels.isNull())
            continue;
        node->painted_.transform = node->stage_transform() * root_.painted_.transform;
        refresh_pixels(*node, false);
        done += node->art_.bounds.width() * node->art_.bounds.height();
    }
}

void Renderer::forget_pixels(Node& node)
{
    node.painted_ = {};
    for (const auto& child : node.children_)
        forget_pixels(*child);
}

void Renderer::place(Node& node, const QTransform& outer, QRect clip, bool outer_changed)
{
    Node::Painted& painted = node.painted_;
    const bool changed = std::exchange(painted.changed, false) || outer_changed;
    const bool content_changed = std::exchange(painted.content_changed, false);
    const bool changed_below = std::exchange(painted.changed_below, false);
    if (!changed && !content_changed && !changed_below)
        return;

    const QRect own_before = std::exchange(painted.own, {});
    const QRect all_before = std::exchange(painted.all, {});
    const QRect vacated = std::exchange(painted.vacated, {});

    if (node.visible_ && node.opacity_ > 0) {
        painted.transform = node.transform() * outer;
        clip = clip_of(node.clip_box_, painted.transform, clip);
        if (node.art_.draw) {
            QRectF reach = painted.transform.mapRect(node.art_.bounds);
            if (painted.ring && !painted.pixels.isNull()) {
                // Its paint keeps to the ring: a turned square's corners reach much further.
                const QSizeF scale = painted.pixel_scale;
                reach &= circle_reach(QTransform::fromScale(1 / scale.width(), 1 / scale.height()) *
                                          painted.transform,
                                      painted.ring->outer);
            }
            painted.own = pixels_within(reach.adjusted(-spill, -spill, spill, spill), clip);
        }
        // A long list would otherwise keep the pixels of every row that ever scrolled by.
        if (painted.own.isEmpty() && !painted.pinned)
            painted.pixels = {};
        painted.all = painted.own;
        for (const auto& child : node.children_) {
            place(*child, painted.transform, clip, changed);
            painted.all |= child->painted_.all;
        }
    }

    if (outer_changed) {
        // What a mask shows lies elsewhere in the order.
        if (node.is_mask_)
            note_change(node, all_before | painted.all, true);
        return;
    }
    if (changed) {
        damage_.add(all_before);
        damage_.add(painted.all);
        note_change(node, all_before | painted.all, false);
        return;
    }
    damage_.add(vacated & all_before);
    note_change(node, vacated & all_before, true);
    if (content_changed) {
        damage_.add(own_before | painted.own);
        note_change(node, own_before | painted.own, false);
    }
}

void Renderer::note_change(Node& node, const QRect& rect, bool anywhere)
{
    if (rect.isEmpty())
        return;
    // A masked node is painted as one layer, so a change within it is a change of it.
    Node* at = &node;
    for (Node* step = &node; step; step = step->parent_) {
        anywhere |= step->is_mask_;
        if (step->mask_.get())
            at = step;
    }
    changes_.push_back({at, rect, anywhere});
}

bool Renderer::repair(Backdrop& backdrop)
{
    const std::vector<QRect> rects = std::exchange(backdrop.to_repair, {});
    QPainter painter(&backdrop.pixels);
    painter.setWindow(backdrop.rect);
    return std::ranges::all_of(
        rects, [&](const QRect& rect) { return paint_beneath(painter, rect, backdrop.stop.get()); });
}

bool Renderer::paint_beneath(QPainter& painter, const QRect& rect, const Node* stop)
{
    // A rect painted before left its clip behind.
    painter.setClipping(false);
    painter.setOpacity(1);
    Pass pass{.cover = last_cover(root_, rect), .halt_at = stop};
    if (!pass.cover)
        painter.fillRect(rect, Qt::black);
    paint(painter, root_, {rect}, pass);
    // Had the stop not come, or the cover not, the pixels would hold too much or too little.
    return pass.halted && !pass.cover;
}

QImage Renderer::copy_of_rect(const QRect& rect)
{
    QImage pixels = backdrops_.pixels_for(rect.size());
    QPainter painter(&pixels);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, image_, rect.x(), rect.y(), rect.width(), rect.height());
    painter.end();
    return pixels;
}

void Renderer::paint_backdrop_apart(const BackdropPlan& plan)
{
    // In a pass of its own, which halts at the stop and keeps nothing there: a keep would copy the
    // frame's pixels, not these.
    QImage pixels = backdrops_.pixels_for(plan.rect.size());
    QPainter painter(&pixels);
    painter.setWindow(plan.rect);
    const bool whole = paint_beneath(painter, plan.rect, plan.stop);
    painter.end();
    if (whole)
        backdrops_.keep(plan, std::move(pixels), frame_, area_of(image_.rect()));
}

void Renderer::repaint(QPainter& painter, const QRect& rect)
{
    Pass pass{.cover = last_cover(root_, rect)};
    const Backdrop* backdrop = backdrops_.serving(rect, frame_);
    if (backdrop && pass.cover && painted_before(backdrop->stop.get(), pass.cover))
        backdrop = nullptr;
    pass.keep = backdrops_.plan(rect, backdrop, changes_, repainted_before_, frame_);
    if (pass.keep && pass.keep->rect != rect) {
        paint_backdrop_apart(*std::exchange(pass.keep, std::nullopt));
        pass.cover = last_cover(root_, rect);
        backdrop = backdrops_.serving(rect, frame_);
    }
    painter.setClipping(false);
    painter.setOpacity(1);
    if (backdrop) {
        painter.drawImage(rect.topLeft(), backdrop->pixels, rect.translated(-backdrop->rect.topLeft()));
        pass.cover = backdrop->stop.get();
    } else if (!pass.cover) {
        painter.fillRect(rect, Qt::black);
    }
    paint(painter, root_, {rect}, pass);
}

QRect Renderer::reach_after_zoom(const Node& node) const
{
    const QSizeF end = node.final_scale_.value_or(QSizeF());
    const double growth = std::max(end.width() / node.scale_x_, end.height() / node.scale_y_);
    if (!(growth > 1) || !std::isfinite(growth))
        return {};
    const QPointF origin(node.painted_.transform.dx(), node.painted_.transform.dy());
    const QTransform about_origin = QTransform::fromTranslate(-origin.x(), -origin.y()) *
                                    QTransform::fromScale(growth, growth) *
                                    QTransform::fromTranslate(origin.x(), origin.y());
    return pixels_within(
        about_origin.mapRect(QRectF(node.painted_.all)).adjusted(-spill, -spill, spill, spill),
        image_.rect());
}

const Node* Renderer::last_cover(const Node& node, const QRect& rect) const
{
    const Node::Painted& painted = node.painted_;
    if (!painted.all.contains(rect) || node.opacity_ < 1 || node.is_mask_ || node.mask_.get() ||
        node.zooming_)
        return nullptr;
    for (auto child = node.children_.rbegin(); child != node.children_.rend(); ++child)
        if (const Node* cover = last_cover(**child, rect))
            return cover;
    if (!node.art_.opaque || !painted.own.contains(rect) || painted.turned || !is_upright(painted.transform))
        return nullptr;
    const QRect filled = pixel_rect(node.art_.bounds, axis_scales(painted.transform));
    return filled.translated(snapped_origin(painted.transform)).contains(rect) ? &node : nullptr;
}

void Renderer::paint(QPainter& painter, Node& node, Inherited inherited, Pass& pass)
{
    // The halt comes first: from there on the pass paints nothing. It comes before the cover is let go
    // too, so that a pass which halts at its cover, having painted nothing beneath, is not taken whole.
    if (&node == pass.halt_at)
        pass.halted = true;
    if (pass.halted)
        return;
    if (node.is_mask_ || !node.painted_.all.intersects(inherited.clip))
        return;
    // Unless nodes are still being passed over, the pixels hold all that is painted before this node.
    // Checked before the cover is let go: the nodes before the cover were passed over, so at the cover
    // itself the pixels still hold an earlier frame.
    if (pass.keep && pass.keep->stop == &node && !pass.cover) {
        const BackdropPlan plan = *std::exchange(pass.keep, std::nullopt);
        backdrops_.keep(plan, copy_of_rect(plan.rect), frame_, area_of(image_.rect()));
    }
    if (pass.cover == &node)
        pass.cover = nullptr;
    if (Node* mask = node.mask_.get())
        paint_masked(painter, node, *mask, inherited, pass);
    else
        paint_unmasked(painter, node, inherited, pass);
}

void Renderer::paint_unmasked(QPainter& painter, Node& node, Inherited inherited, Pass& pass)
{
    inherited.clip = clip_of(node.clip_box_, node.painted_.transform, inherited.clip);
    inherited.opacity *= node.opacity_;
    inherited.zooming |= node.zooming_;
    if (!pass.cover && node.painted_.own.intersects(inherited.clip))
        paint_own(painter, node, inherited);
    for (const auto& child : node.children_)
        paint(painter, *child, inherited, pass);
}

void Renderer::paint_masked(QPainter& painter, Node& node, Node& mask, Inherited inherited, Pass& pass)
{
    const QRect rect = inherited.clip & node.painted_.all & mask.painted_.all;
    if (pass.cover || rect.isEmpty() || !mask.shown())
        return;
    const auto layer_of = [&](Node& part) {
        QImage layer(rect.size(), QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        QPainter layer_painter(&layer);
        layer_painter.setWindow(rect);
        paint_unmasked(layer_painter, part, {rect, 1, inherited.zooming}, pass);
        layer_painter.end();
        return layer;
    };

    QImage layer = layer_of(node);
    QPainter cutter(&layer);
    cutter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    cutter.drawImage(0, 0, layer_of(mask));
    cutter.end();

    painter.setClipRect(rect);
    painter.setOpacity(inherited.opacity);
    painter.drawImage(rect.topLeft(), layer);
}

void Renderer::paint_own(QPainter& painter, Node& node, const Inherited& inherited)
{
    Node::Painted& painted = node.painted_;
    const QRect clip = inherited.clip & painted.own;
    painter.setOpacity(inherited.opacity);
    // At rest its pixels are copied like any others: drawing it costs more than a copy of a small part.
    if (node.art_.drawn_live && (inherited.zooming || !is_upright(painted.transform))) {
        draw_live(painter, node.art_, painted.transform, clip);
        return;
    }
    refresh_pixels(node, inherited.zooming);

    if (is_upright(painted.transform) && nearly_equal(painted.pixel_scale, axis_scales(painted.transform))) {
        // Snapped to whole pixels: a plain copy, and as sharp as it was drawn.
        painter.setClipRect(clip);
        painter.drawImage(snapped_origin(painted.transform) + painted.pixels.offset(), painted.pixels);
        return;
    }
    if (!painted.ring_known) {
        // Found only now, because most pictures are never stretched.
        painted.ring_known = true;
        if (painted.pixels.width() >= smallest_ring && painted.pixels.height() >= smallest_ring)
            painted.ring = painted_ring(painted.pixels);
    }
    const QSizeF scale = painted.pixel_scale;
    paint_filtered(painter, painted.pixels, painted.ring, painted.turned,
                   QTransform::fromScale(1 / scale.width(), 1 / scale.height()) * painted.transform, clip);
}

QTransform Renderer::turned_and_scaled(const Node& node,
                                       const std::function<QSizeF(const Node&)>& scale_of) const
{
    QTransform transform;
    for (const Node* step = &node; step; step = step->parent_) {
        const QSizeF scale = scale_of(*step);
        transform *= QTransform().rotate(step->rotation_).scale(scale.width(), scale.height());
    }
    return transform * root_.painted_.transform;
}

std::optional<QTransform> Renderer::transform_after_zoom(const Node& node) const
{
    bool known = false;
    for (const Node* step = &node; step && !known; step = step->parent_)
        known = step->final_scale_.has_value();
    if (!known)
        return std::nullopt;
    return turned_and_scaled(node, [](const Node& step) {
        return step.final_scale_.value_or(QSizeF(step.scale_x_, step.scale_y_));
    });
}

void Renderer::refresh_pixels(Node& node, bool zooming)
{
    Node::Painted& painted = node.painted_;
    if (!painted.turned && painted.transform.type() > QTransform::TxScale) {
        painted.turned = true;
        painted.pixels = {};
    }

    const auto after_zoom = zooming ? transform_after_zoom(node) : std::nullopt;
    const QTransform& transform = after_zoom ? *after_zoom : painted.transform;
    QSizeF scale = pixel_scale_for(transform, painted.turned);

    if (!painted.pixels.isNull()) {
        const QSizeF limit = painted.pixel_scale * most_stretch;
        const bool may_stretch =
            zooming && scale.width() <= limit.width() && scale.height() <= limit.height();
        if (may_stretch || nearly_equal(scale, painted.pixel_scale))
            return;
    }
    // What shrinks must look right now too. What grows, to who knows where, is drawn at full size.
    if (zooming)
        scale = scale.expandedTo(after_zoom ? axis_scales(painted.transform) : display_scale_);
    painted.pixel_scale = scale.expandedTo({1e-3, 1e-3});
    if (!painted.ahead.isNull() && painted.ahead_turned == painted.turned &&
        nearly_equal(painted.ahead_scale, painted.pixel_scale))
        painted.pixels = std::exchange(painted.ahead, {});
    else
        painted.pixels = pictures_.pixels(node.art_, painted.pixel_scale, painted.turned);
    const bool worth_cutting = painted.turned && painted.pixels.width() >= smallest_ring;
    painted.ring = worth_cutting ? std::optional(painted_ring(painted.pixels)) : std::nullopt;
    painted.ring_known = worth_cutting;
}

} // namespace quelmarin::stage
