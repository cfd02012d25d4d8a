#pragma once

#include <QImage>

namespace quelmarin::support {

/// The most that any channel of any pixel within `area` (all of them if empty) differs between two
/// pictures of 32 bits a pixel; the most of all if their sizes or formats differ.
int largest_difference(const QImage& a, const QImage& b, QRect area = {});

} // namespace quelmarin::support
