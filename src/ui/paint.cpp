/*
 * Draws the rounded boxes, rings, soft glows and plates by filling paths or stretching small
 * images, without stroking. Boxes and discs go through fill_box, lines and rings through
 * outline_box, and both take their path from one helper that fits the radius to the box. The
 * plates fill first and outline second, so that the line stays on top. The art functions wrap such
 * drawing in lambdas that copy their arguments, since painting may come after they return.
 */
#include "ui/paint.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace quelmarin::ui {
namespace {

// The radius is cut to half the shorter side, so a 100 by 40 box asked for 30 gets 20. An empty
// box gives an empty path, so a line too thick for its box fills it whole.
QPainterPath rounded(const QRectF& box, double radius)
{
    QPainterPath path;
    if (!box.isEmpty()) {
        const double fitting = std::min({radius, box.width() / 2, box.height() / 2});
        path.addRoundedRect(box, fitting, fitting);
    }
    return path;
}

/// From a point to the edge of a rounded box about the origin; negative inside it.
double distance_to_edge(QPointF point, QSizeF size, double radius)
{
    // x and y count from the centre of the corner's circle, so the root is needed only where both
    // are positive. In a 100 by 60 box with radius 10, the point (50, 0) gives x = 10, y = -20 and
    // a distance of 0; the centre gives -30.
    const double x = std::abs(point.x()) - size.width() / 2 + radius;
    const double y = std::abs(point.y()) - size.height() / 2 + radius;
    return (x > 0 && y > 0 ? std::sqrt(x * x + y * y) : std::max(x, y)) - radius;
}

} // namespace

QPointF polar(double radius, double degrees)
{
    const double angle = qDegreesToRadians(degrees);
    return {radius * std::sin(angle), -radius * std::cos(angle)};
}

void fill_box(QPainter& painter, const QRectF& box, double radius, const QBrush& brush)
{
    painter.fillPath(rounded(box, radius), brush);
}

void outline_box(QPainter& painter, const QRectF& box, double radius, const QBrush& brush, double width)
{
    // Filling between two outlines is cheaper than stroking one.
    QPainterPath band = rounded(box, radius);
    // The default odd-even fill rule leaves the inner outline as a hole. Its radius shrinks with
    // the width, so the line stays equally thick round the corners.
    band.addPath(rounded(grown(box, -width), radius - width));
    painter.fillPath(band, brush);
}

void fill_disc(QPainter& painter, double radius, const QBrush& brush, QPointF centre)
{
    fill_box(painter, disc(radius).translated(centre), radius, brush);
}

void draw_ring(QPainter& painter, double radius, const QBrush& brush, double width)
{
    outline_box(painter, disc(radius + width / 2), radius + width / 2, brush, width);
}

QBrush radial_brush(QPointF centre, double radius, const QGradientStops& stops)
{
    QRadialGradient gradient(centre, radius);
    gradient.setStops(stops);
    return gradient;
}

void draw_glow(QPainter& painter, const QRectF& box, double radius, double blur, const QColor& colour)
{
    // A blur has no detail, so a coarse picture, stretched, is as good as a fine one.
    const QRectF area = grown(box, blur);
    // At blur 14 one pixel covers 3.5 points, so eight of them span the fade.
    const double step = std::max(0.75, blur / 4);
    QImage image(qCeil(area.width() / step), qCeil(area.height() / step),
                 QImage::Format_ARGB32_Premultiplied);
    const double fitting = std::min({radius, box.width() / 2, box.height() / 2});
    const QRgb rgb = colour.rgba();
    // One quarter is worked out, and the others mirror it.
    for (int row = 0; 2 * row < image.height(); ++row) {
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int column = 0, width = image.width(); 2 * column < width; ++column) {
            const QPointF point{((column + 0.5) / width - 0.5) * area.width(),
                                ((row + 0.5) / image.height() - 0.5) * area.height()};
            // t is 1 at `blur` inside the edge, 0.5 on it and 0 at `blur` outside; `blur` must be
            // above 0 to divide by. The cubic below eases both ends: t = 0.25 gives 0.16 of the
            // alpha.
            const double t =
                std::clamp(0.5 - distance_to_edge(point, box.size(), fitting) / (2 * blur), 0.0, 1.0);
            const int alpha = qRound(qAlpha(rgb) * t * t * (3 - 2 * t));
            pixels[column] = pixels[width - 1 - column] =
                qPremultiply(qRgba(qRed(rgb), qGreen(rgb), qBlue(rgb), alpha));
        }
        // With an odd height the middle row is copied onto itself, which memmove allows and memcpy
        // does not.
        std::memmove(image.scanLine(image.height() - 1 - row), pixels, image.bytesPerLine());
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(area, image);
    painter.restore();
}

void draw_shadow(QPainter& painter, const QRectF& box, double radius, double blur)
{
    // Half the blur downwards plus the blur itself makes the 1.5 * blur in shadow_reach, so change
    // the two together.
    draw_glow(painter, box.translated(0, blur / 2), radius, blur, faded(Qt::black, 0.6));
}

// Lighter above and darker below makes the plate look raised; draw_well turns both gradients round
// to look sunken.
void draw_panel(QPainter& painter, const QRectF& box, double radius)
{
    fill_box(painter, box, radius, vertical_brush(lightened(palette::slate, 0.02), palette::night));
    outline_box(painter, box, radius, vertical_brush(palette::edge, darkened(palette::edge, 0.35)));
}

void draw_well(QPainter& painter, const QRectF& box, double radius)
{
    fill_box(painter, box, radius,
             vertical_brush(darkened(palette::well, 0.5), lightened(palette::well, 0.015)));
    outline_box(painter, box, radius, vertical_brush(darkened(palette::edge, 0.25), palette::edge));
}

void draw_inlay(QPainter& painter, const QRectF& box, double radius)
{
    fill_box(painter, box, radius, faded(Qt::black, 0.26));
    outline_box(painter, box, radius, faded(palette::gold, 0.45));
}

void draw_tile(QPainter& painter, const QRectF& box, const QColor& colour, double radius)
{
    fill_box(painter, box, radius, vertical_brush(lightened(colour, 0.07), darkened(colour, 0.14)));
    outline_box(painter, box, radius, vertical_brush(faded(Qt::white, 0.3), faded(Qt::white, 0.1)));
}

void draw_gold_frame(QPainter& painter, const QRectF& box, double radius, double width)
{
    outline_box(painter, box, radius, gold_brush(), width);
}

void draw_gold_rule(QPainter& painter, const QRectF& line)
{
    QLinearGradient gradient(line.topLeft(), line.topRight());
    const QColor clear = faded(palette::gold, 0);
    gradient.setStops({{0, clear}, {0.25, palette::gold}, {0.75, palette::gold}, {1, clear}});
    painter.fillRect(line, gradient);
}

stage::Art panel_art(const QRectF& box, double radius)
{
    constexpr double blur = 14;
    // The bounds take in the shadow: blur 14 adds 22 on each side. The gold frame, 2 wide, covers
    // the thinner edge from draw_panel.
    return {grown(box, shadow_reach(blur)), [=](QPainter& painter) {
                draw_shadow(painter, box, radius, blur);
                draw_panel(painter, box, radius);
                draw_gold_frame(painter, box, radius);
            }};
}

stage::Art well_art(const QRectF& box, double radius)
{
    return {box, [=](QPainter& painter) { draw_well(painter, box, radius); }};
}

stage::Art inlay_art(const QRectF& box, double radius)
{
    return {box, [=](QPainter& painter) { draw_inlay(painter, box, radius); }};
}

stage::Art label_art(const QRectF& box, const QString& text, const stage::TextStyle& style)
{
    return {box, [=](QPainter& painter) { stage::draw_text(painter, box, text, style); }};
}

stage::TextField& add_text(stage::Node& parent, const QString& name, const QRectF& box,
                           const stage::TextStyle& style, const QString& text)
{
    // The position carries the box's corner, so the field's own rectangle starts at zero;
    // otherwise the offset would count twice.
    return parent.add<stage::TextField>(name, box.topLeft(), QRectF({}, box.size()), style, text);
}

stage::TextField& shown_whole(stage::TextField& field)
{
    stage::TextStyle style = field.style();
    style.whole = true;
    field.set_style(style);
    return field;
}

} // namespace quelmarin::ui
