/*
 * Shows a window onto taller content by moving the content node up by the offset, and keeps a
 * thumb at the matching height. Wheel, content drags and the bar all end in `scroll_to`, which
 * clamps the offset, so callers may pass it a value out of range. The content's height is measured
 * in `refresh` alone, and the limits and the thumb follow that last measure. A press records what
 * was gripped and where, and later drags are reckoned from that record.
 */
#include "stage/scroll_pane.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace quelmarin::stage {

namespace {

constexpr double wheel_step = 60;
constexpr double thumb_width = 6;
constexpr double shortest_thumb = 36;
// Wider than the thumb, for a finger.
constexpr double bar_reach = 22;
// A finger trembles: less than this is still a tap on a row.
constexpr double drag_threshold = 8;

Art thumb_art(double length)
{
    const QRectF box(0, 0, thumb_width, length);
    return {box, [box](QPainter& painter) {
                painter.setBrush(QColor(0xe6, 0xc3, 0x6a, 200));
                painter.drawRoundedRect(box, thumb_width / 2, thumb_width / 2);
            }};
}

} // namespace

ScrollPane::ScrollPane(QSizeF size)
    : size_(size), content_(add("content")), thumb_(decorate({}, {size.width() - thumb_width - 2, 0})),
      bar_(add("bar"))
{
    set_clip_box(QRectF({}, size));
    set_hit_area(QRectF({}, size));
    bar_.set_hit_area(QRectF(size.width() - bar_reach, 0, bar_reach, size.height()));
    refresh();
}

void ScrollPane::refresh()
{
    content_height_ = content_.extent().bottom();
    const bool scrolls = max_offset() > 0;
    thumb_.set_visible(scrolls);
    bar_.set_visible(scrolls);
    if (scrolls)
        thumb_.set_art(thumb_art(thumb_length()));
    // Clamps again, since content that has become shorter may leave the old offset past its end.
    scroll_to(offset_);
}

void ScrollPane::scroll_to(double offset)
{
    offset_ = std::clamp(offset, 0.0, max_offset());
    content_.set_y(-offset_);
    if (max_offset() > 0)
        thumb_.set_y((size_.height() - thumb_length()) * offset_ / max_offset());
}

double ScrollPane::max_offset() const
{
    return std::max(0.0, content_height_ - size_.height());
}

double ScrollPane::thumb_length() const
{
    // A window 300 high over 900 of content gets a thumb of 300 * 300 / 900 = 100; over 6000 it
    // would be 15, so 36 is used.
    return std::max(shortest_thumb, size_.height() * size_.height() / content_height_);
}

void ScrollPane::react(PointerEvent& event)
{
    const QPointF point = from_stage(event.position);
    switch (event.kind) {
    case PointerEvent::Kind::wheel:
        scroll_to(offset_ - event.notches * wheel_step);
        break;
    case PointerEvent::Kind::press:
        grip_at(point);
        break;
    case PointerEvent::Kind::drag:
        drag_to(point, event);
        break;
    default:
        break;
    }
}

double ScrollPane::offset_per_thumb_point() const
{
    // With that window and 900 of content, 600 of offset spread over 200 of free track is 3 per
    // point. The lower bound of 1 avoids dividing by zero where the thumb fills the track.
    return max_offset() / std::max(1.0, size_.height() - thumb_length());
}

void ScrollPane::grip_at(QPointF point)
{
    if (bar_.hit_test(point)) {
        grip_ = Grip::bar;
        // A press beside the thumb centres it on the pointer. This comes before `grip_offset_` is
        // noted, so a drag goes on from the new place.
        const bool beside_thumb = point.y() < thumb_.y() || point.y() > thumb_.y() + thumb_length();
        if (beside_thumb)
            scroll_to((point.y() - thumb_length() / 2) * offset_per_thumb_point());
    } else {
        grip_ = max_offset() > 0 ? Grip::content : Grip::none;
    }
    grip_y_ = point.y();
    grip_offset_ = offset_;
}

void ScrollPane::drag_to(QPointF point, PointerEvent& event)
{
    const double moved = point.y() - grip_y_;
    // Once past the threshold the grip stays `dragging`, even if the finger comes back to where it
    // began.
    if (grip_ == Grip::content && std::abs(moved) >= drag_threshold)
        grip_ = Grip::dragging;

    if (grip_ == Grip::dragging)
        scroll_to(grip_offset_ - moved);
    else if (grip_ == Grip::bar)
        scroll_to(grip_offset_ + moved * offset_per_thumb_point());
    else
        return;
    event.ends_click = true;
}

} // namespace quelmarin::stage
