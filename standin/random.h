#pragma once

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace quelmarin::standin {

/// SplitMix64 with distributions of its own: those of the standard library differ from one
/// implementation to the next, and a seed must replay everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    /// One of many unrelated streams of a seed.
    Random(std::uint64_t seed, const QString& stream);

    std::uint64_t bits();
    /// From 0 to `count` - 1, all equally likely. `count` is at least 1.
    int below(int count);
    /// Both ends included.
    int between(int low, int high) { return low + below(high - low + 1); }
    /// From 0 up to, but never, 1.
    double fraction();
    bool one_in(int count) { return below(count) == 0; }

    template <class T>
    void shuffle(std::vector<T>& items)
    {
        for (int count = static_cast<int>(items.size()); count > 1; --count)
            std::swap(items[count - 1], items[below(count)]);
    }

private:
    std::uint64_t state_;
};

} // namespace quelmarin::standin
