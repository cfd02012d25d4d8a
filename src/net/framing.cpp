/*
 * Cuts the next NUL-ended message out of the buffered bytes, or returns nothing while it is
 * incomplete or once one was too long.
 */
#include "net/framing.h"

namespace quelmarin::net {

std::optional<QByteArray> MessageReader::next()
{
    const qsizetype end = buffer_.indexOf('\0', scanned_);
    // An unfinished message is searched on from here, so bytes already looked at are not scanned
    // again.
    scanned_ = end < 0 ? buffer_.size() : 0;
    overflowed_ = overflowed_ || (end < 0 ? buffer_.size() : end) > max_message_size;
    if (overflowed_ || end < 0)
        return std::nullopt;
    QByteArray message = buffer_.left(end);
    buffer_.remove(0, end + 1);
    return message;
}

} // namespace quelmarin::net
