#pragma once

#include "stage/filter.h"

#include <QImage>

namespace quelmarin::stage {

/// The ring about a picture's origin that holds all of its paint, in its pixels. Filtering only that,
/// and not the whole square, saves a fifth of a turning disc's cost and most of a narrow ring's.
Ring painted_ring(const QImage& pixels);

} // namespace quelmarin::stage
