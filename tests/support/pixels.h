#pragma once

#include "stage/text.h"

#include <QImage>

namespace quelmarin::support {

/// The most that any channel of any pixel within `area` (all of them if empty) differs between two
/// pictures of 32 bits a pixel; the most of all if their sizes or formats differ.
int largest_difference(const QImage& a, const QImage& b, QRect area = {});

/// Where `text` leaves ink when it is fitted to `box`, in the points of the box, and the height of its
/// first line of ink: of capitals, if it starts with them.
struct Ink {
    QRectF bounds;
    double first_line = 0;
    double amount = 0; ///< Of all pixels together.
};

/// Painted alone, in white, at four pixels a point.
Ink ink_of(const QString& text, const QRectF& box, stage::TextStyle style);
/// What the field paints.
Ink ink_of(const stage::TextField& field);

} // namespace quelmarin::support
