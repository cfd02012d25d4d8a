#pragma once

#include <QImage>
#include <QPainterPath>

namespace quelmarin::stage {

/// The ring about a picture's origin that holds all of its paint, in its pixels. Filtering only that,
/// and not the whole square, saves a fifth of a turning disc's cost and most of a narrow ring's.
QPainterPath painted_ring(const QImage& pixels);
/// The same, for a picture that is only stretched: empty unless the ring leaves out a good part of it.
QPainterPath painted_ring_if_smaller(const QImage& pixels);

} // namespace quelmarin::stage
