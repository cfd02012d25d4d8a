#pragma once

#include <QPointF>

#include <vector>

namespace quelmarin::session {

/// Where the offered buttons stand: up to seven in one row, more in two.
struct LobbyGrid {
    static constexpr std::size_t capacity = 15;

    /// The centres of `count` buttons, in lobby order. `count` is at most `capacity`.
    static std::vector<QPointF> positions(std::size_t count);
};

} // namespace quelmarin::session
