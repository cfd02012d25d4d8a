#pragma once

#include <QByteArray>

#include <optional>

namespace quelmarin::net {

/// On a game socket every message ends in a NUL.
inline QByteArray framed(const QByteArray& message)
{
    return message + '\0';
}

/// Joins messages that were split over reads and separates those that came together.
class MessageReader {
public:
    static constexpr qsizetype max_message_size = qsizetype{1024} * 1024;

    void feed(const QByteArray& bytes) { buffer_ += bytes; }
    /// The next whole message, without its NUL.
    std::optional<QByteArray> next();
    /// The next message is over the limit, and nothing more will be read.
    bool overflowed() const { return overflowed_; }

private:
    QByteArray buffer_;
    qsizetype scanned_ = 0;
    bool overflowed_ = false;
};

} // namespace quelmarin::net
