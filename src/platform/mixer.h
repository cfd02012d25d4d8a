#pragma once

#include "platform/ports.h"

#include <span>

namespace quelmarin::platform {

/// Adds overlapping voices up into one stream of samples.
class Mixer {
public:
    void play(SoundOutput::Voice voice, Samples samples, int times);
    void stop(SoundOutput::Voice voice) { voices_.erase(voice); }
    void stop_all() { voices_.clear(); }
    bool silent() const { return voices_.empty(); }

    /// Fills `output` with what comes next, and with silence once all voices have ended.
    void mix(std::span<std::int16_t> output);

private:
    struct Playing {
        Samples samples;
        std::uint64_t position = 0;
        std::uint64_t end = 0; ///< Counted over all repeats, like `position`.
    };

    std::map<SoundOutput::Voice, Playing> voices_;
};

} // namespace quelmarin::platform
