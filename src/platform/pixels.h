#pragma once

#include <QImage>

namespace quelmarin::platform {

/// An unfilled picture of 32 bits a pixel. A large one lies on huge pages where the system has them:
/// touching fresh memory for the first time, small page by small page, takes longer than painting it.
QImage blank_picture(QSize size, QImage::Format format);

} // namespace quelmarin::platform
