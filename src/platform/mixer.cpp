/*
 * Keeps a read position for each voice and sums the voices sample by sample. Ended voices are
 * dropped only after a whole buffer is filled.
 */
#include "platform/mixer.h"

#include <algorithm>
#include <limits>

namespace quelmarin::platform {

void Mixer::play(SoundOutput::Voice voice, Samples samples, int times)
{
    // Three samples played twice give an end of 6, read as 0, 1, 2, 0, 1, 2. Zero or negative
    // `times` plays once.
    voices_[voice] = {.samples = samples, .end = std::uint64_t{samples.count} * std::max(times, 1)};
}

void Mixer::mix(std::span<std::int16_t> output)
{
    using Limits = std::numeric_limits<std::int16_t>;
    for (std::int16_t& sample : output) {
        int sum = 0;
        for (auto& [voice, playing] : voices_) {
            // With no samples the end is 0, so this test also prevents a modulo by zero.
            if (playing.position < playing.end)
                sum += playing.samples.data[playing.position++ % playing.samples.count];
        }
        // 30000 + 10000 becomes 32767 instead of wrapping round to a negative value.
        sample = static_cast<std::int16_t>(std::clamp<int>(sum, Limits::min(), Limits::max()));
    }
    std::erase_if(voices_, [](const auto& entry) { return entry.second.position == entry.second.end; });
}

} // namespace quelmarin::platform
