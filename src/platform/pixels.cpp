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
    const qsizetype bytes = qsizetype{sizeof(QRgb)} * size.width() * size.height();
    void* memory = nullptr;
    if (size.isValid() && bytes >= huge_page && posix_memalign(&memory, huge_page, bytes) == 0) {
        madvise(memory, bytes, MADV_HUGEPAGE);
        return {static_cast<uchar*>(memory), size.width(), size.height(), format, std::free, memory};
    }
#endif
    return {size, format};
}

} // namespace quelmarin::platform
