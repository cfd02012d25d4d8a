#pragma once

#include "stage/node.h"

#include <map>

namespace quelmarin::stage {

/// Clips that are made by their symbol, so that the code which places one need not know its looks.
class Library {
public:
    using Maker = std::function<std::unique_ptr<Node>()>;

    void define(const QString& symbol, Maker maker) { makers_[symbol] = std::move(maker); }

    /// Null for a symbol that was never defined.
    std::unique_ptr<Node> make(const QString& symbol) const
    {
        const auto found = makers_.find(symbol);
        return found == makers_.end() ? nullptr : found->second();
    }

private:
    std::map<QString, Maker> makers_;
};

} // namespace quelmarin::stage
