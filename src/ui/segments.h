#pragma once

#include "stage/text.h"

#include <QColor>
#include <QPainterPath>
#include <QString>

#include <vector>

/// The divisions of a wheel. All angles are degrees clockwise from straight up.
namespace quelmarin::ui {

/// A pocket or a segment. It reaches halfway to each of its neighbours.
struct Segment {
    QString label;
    QColor colour;
    double angle = 0; ///< Of its centre.
};

/// For an angle that is measured clockwise from the x axis.
constexpr double from_x_axis(double degrees)
{
    return degrees + 90;
}

enum class Direction { clockwise, anticlockwise };

/// Gives the segments equal shares of the circle, the first centred on `first_angle`.
std::vector<Segment> evenly_spaced(std::vector<Segment> segments, double first_angle = 0,
                                   Direction direction = Direction::clockwise);

struct Span {
    double from;
    double to; ///< Above `from`.
};

/// The angles that each segment covers, in the order given.
std::vector<Span> spans_of(const std::vector<Segment>& segments);
/// The part of a ring about the origin that lies within `span`.
QPainterPath sector(double inner_radius, double outer_radius, Span span);

/// Draws the label of a segment, which may stand at any angle: a lone 6 or 9 gets a bar under it,
/// as on printed wheels and balls, so that neither reads as the other when upside down.
void draw_label(QPainter& painter, const QRectF& box, const QString& label, const stage::TextStyle& style);

} // namespace quelmarin::ui
