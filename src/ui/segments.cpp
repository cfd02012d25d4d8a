#include "ui/segments.h"

#include "ui/paint.h"

#include <cmath>

namespace quelmarin::ui {
namespace {

/// Above 0 and up to 360.
double clockwise_between(double from, double to)
{
    const double turn = std::fmod(to - from, 360.0);
    return turn > 0 ? turn : turn + 360;
}

} // namespace

std::vector<Segment> evenly_spaced(std::vector<Segment> segments, double first_angle, Direction direction)
{
    const double turn = direction == Direction::clockwise ? 360 : -360;
    for (std::size_t i = 0; i < segments.size(); ++i)
        segments[i].angle =
            first_angle + turn * static_cast<double>(i) / static_cast<double>(segments.size());
    return segments;
}

std::vector<Span> spans_of(const std::vector<Segment>& segments)
{
    std::vector<Span> spans;
    for (const Segment& segment : segments) {
        double before = 360;
        double after = 360;
        for (const Segment& other : segments) {
            before = std::min(before, clockwise_between(other.angle, segment.angle));
            after = std::min(after, clockwise_between(segment.angle, other.angle));
        }
        spans.push_back({segment.angle - before / 2, segment.angle + after / 2});
    }
    return spans;
}

QPainterPath sector(double inner_radius, double outer_radius, Span span)
{
    // A path's arcs run anticlockwise from the x axis.
    const double sweep = span.to - span.from;
    QPainterPath path(polar(outer_radius, span.from));
    path.arcTo(disc(outer_radius), 90 - span.from, -sweep);
    if (inner_radius > 0)
        path.arcTo(disc(inner_radius), 90 - span.to, sweep);
    else
        path.lineTo(0, 0);
    path.closeSubpath();
    return path;
}

void draw_label(QPainter& painter, const QRectF& box, const QString& label, const stage::TextStyle& style)
{
    stage::draw_text(painter, box, label, style);
    if (label != QLatin1String("6") && label != QLatin1String("9"))
        return;
    const double advance = stage::text_width(label, style);
    double middle = box.center().x();
    if (style.align.testFlag(Qt::AlignLeft))
        middle = box.left() + advance / 2;
    else if (style.align.testFlag(Qt::AlignRight))
        middle = box.right() - advance / 2;
    const double thickness = style.size * 0.085;
    const double baseline = box.center().y() + stage::cap_height(style) / 2;
    const QRectF bar(middle - advance * 0.28, baseline + style.size * 0.09, advance * 0.56, thickness);
    QPainterPath shape;
    shape.addRoundedRect(bar, thickness / 2, thickness / 2);
    painter.fillPath(shape, style.ink);
}

} // namespace quelmarin::ui
