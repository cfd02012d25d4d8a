#pragma once

#include "platform/ports.h"
#include "stage/timers.h"

#include <map>

namespace quelmarin::stage {

/// A sound of the library, by its symbol.
struct Sound {
    const char* symbol;
};

/// Empty for a symbol that the library does not have.
platform::Samples samples_of(Sound sound);
Duration length_of(Sound sound);

/// Plays sounds, each on a channel of its own, and silences them when it is destroyed. A sound ends
/// when its length has passed on the clock, whether or not a device made it heard.
class Sounds {
public:
    enum class Channel : std::uint64_t { none };

    Sounds(Clock& clock, platform::SoundOutput& output) : clock_(clock), output_(output) {}
    Sounds(const Sounds&) = delete;
    Sounds& operator=(const Sounds&) = delete;
    ~Sounds() { stop_all(); }

    /// `on_end` hears of the natural end only, never of a stop.
    Channel play(Sound sound, Action on_end = {});
    /// Plays the sound `times` times in a row, and at least once.
    Channel loop(Sound sound, int times, Action on_end = {});
    void stop(Channel channel);
    void stop_all();

private:
    struct Playing {
        platform::SoundOutput::Voice voice;
        Clock::Alarm end;
    };

    Clock& clock_;
    platform::SoundOutput& output_;
    std::map<Channel, Playing> playing_;
    std::uint64_t channels_made_ = 0;
};

} // namespace quelmarin::stage
