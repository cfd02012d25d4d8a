#include "platform/pixels.h"

#include <cstdlib>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace quelmarin::platform {

QImage blank_picture(QSize size, QImage::Format format)
{
#ifdef Q_OS_LINUX
    constexpr qsizetype huge_page = qsizetype{2} * 1024 * 1024;
    // Rows that begin on a page boundary make copies to and from a window's usual pictures, which begin a
    // few bytes past one, stall on false store-to-load dependencies: ten times slower, measured.
    constexpr qsizetype half_page = 2048;
    const qsizetype bytes = qsizetype{sizeof(QRgb)} * size.width() * size.height();
    void* memory = nullptr;
    if (size.isValid() && bytes >= huge_page && posix_memalign(&memory, huge_page, half_page + bytes) == 0) {
        madvise(memory, half_page + bytes, MADV_HUGEPAGE);
        return {
            static_cast<uchar*>(memory) + half_page, size.width(), size.height(), format, std::free, memory};
    }
#endif
    return {size, format};
}

} // namespace quelmarin::platform
