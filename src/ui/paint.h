#pragma once

#include "ui/palette.h"

#include <QPainter>

/// The strokes that everything else in the kit is made of. Each leaves the painter as it found it.
namespace quelmarin::ui {

inline constexpr double corner_radius = 11;

constexpr QRectF grown(const QRectF& box, double margin)
{
    return box.adjusted(-margin, -margin, margin, margin);
}
/// The box around a circle about the origin.
constexpr QRectF disc(double radius)
{
    return stage::centred(2 * radius, 2 * radius);
}
/// The point at `degrees` clockwise from straight up.
QPointF polar(double radius, double degrees);

/// A rounded box, or with a large radius a circle.
void fill_box(QPainter& painter, const QRectF& box, double radius, const QBrush& brush);
/// The line lies inside the box.
void outline_box(QPainter& painter, const QRectF& box, double radius, const QBrush& brush, double width = 1);
void fill_disc(QPainter& painter, double radius, const QBrush& brush, QPointF centre = {});
/// About the origin; the line is centred on `radius`.
void draw_ring(QPainter& painter, double radius, const QBrush& brush, double width);
QBrush radial_brush(QPointF centre, double radius, const QGradientStops& stops);

/// A rounded box whose edge fades out from `blur` inside it to `blur` outside it.
void draw_glow(QPainter& painter, const QRectF& box, double radius, double blur, const QColor& colour);
/// Falls downwards, and reaches no further than `shadow_reach(blur)` from the box.
void draw_shadow(QPainter& painter, const QRectF& box, double radius, double blur);
constexpr double shadow_reach(double blur)
{
    return 1.5 * blur + 1;
}

/// A raised dark plate.
void draw_panel(QPainter& painter, const QRectF& box, double radius = corner_radius);
/// A sunken black box, for a value to stand in.
void draw_well(QPainter& painter, const QRectF& box, double radius = corner_radius);
/// A darker area of the table, with a fine gold line around it.
void draw_inlay(QPainter& painter, const QRectF& box, double radius = corner_radius);
/// A glossy coloured plate: a result, a cell of a board.
void draw_tile(QPainter& painter, const QRectF& box, const QColor& colour, double radius = 8);
void draw_gold_frame(QPainter& painter, const QRectF& box, double radius = corner_radius, double width = 2);
/// A thin gold line that fades out at both ends.
void draw_gold_rule(QPainter& painter, const QRectF& line);

/// A panel with its shadow and a gold frame.
stage::Art panel_art(const QRectF& box, double radius = 16);
stage::Art well_art(const QRectF& box, double radius = corner_radius);
stage::Art inlay_art(const QRectF& box, double radius = corner_radius);
stage::Art label_art(const QRectF& box, const QString& text, const stage::TextStyle& style);

/// Adds a text field that fills `box`, which is in the parent's points.
stage::TextField& add_text(stage::Node& parent, const QString& name, const QRectF& box,
                           const stage::TextStyle& style, const QString& text = {});
/// Marks `field` as one that shows a value as the service sends it, which is never cut short.
stage::TextField& shown_whole(stage::TextField& field);

/// An art key made of everything that the picture depends on.
template <class... Values>
QString art_key(const char* kind, const Values&... values)
{
    QString key = QLatin1String(kind);
    ((key += QStringLiteral("/%1").arg(values)), ...);
    return key;
}

} // namespace quelmarin::ui
