/*
 * Derives every result from one 64-bit state, so the same seed, stream name and order of calls
 * replay the same values.
 */
#include "standin/random.h"

namespace quelmarin::standin {

Random::Random(std::uint64_t seed, const QString& stream) : state_(seed)
{
    // Each character passes through the mixer, so the order of letters matters too.
    for (const QChar character : stream)
        state_ = bits() ^ character.unicode();
}

std::uint64_t Random::bits()
{
    state_ += 0x9e3779b97f4a7c15;
    std::uint64_t mixed = state_;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

int Random::below(int count)
{
    const auto range = static_cast<std::uint64_t>(count);
    // The lowest 2^64 mod range values would make the small results a little more likely.
    const std::uint64_t surplus = -range % range;
    // For a range of 10 the surplus is 6, so values 0 to 5 are drawn again.
    std::uint64_t value = bits();
    while (value < surplus)
        value = bits();
    return static_cast<int>(value % range);
}

double Random::fraction()
{
    return static_cast<double>(bits() >> 11) * 0x1p-53;
}

} // namespace quelmarin::standin
