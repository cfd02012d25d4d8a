#pragma once

#include <QString>

#include <stdexcept>

namespace quelmarin::support {

/// What was asked for cannot be done: there is no such node, or no such request. It ends a test as a
/// failure with this text, and the driver answers with it. It never passes through the client's code.
class Misuse : public std::runtime_error {
public:
    explicit Misuse(const QString& what) : std::runtime_error(what.toStdString()) {}
};

} // namespace quelmarin::support
