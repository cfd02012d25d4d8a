/*
 * Passes sounds on to the visit's sounds while not muted; muting only holds back later plays, so
 * silence at once also needs a call to `stop_all`.
 */
#pragma once

#include "stage/sounds.h"

namespace quelmarin::games::double_chance {

/// The visit's sounds behind the menu's mute switch.
class GameSounds {
public:
    explicit GameSounds(stage::Sounds& sounds) : sounds_(sounds) {}

    void play(stage::Sound sound, int times = 1)
    {
        if (!dbl_mute_)
            sounds_.loop(sound, times);
    }
    void stop_all() { sounds_.stop_all(); }

    bool muted() const { return dbl_mute_; }
    void toggle_mute() { dbl_mute_ = !dbl_mute_; }

private:
    stage::Sounds& sounds_;
    bool dbl_mute_ = false;
};

} // namespace quelmarin::games::double_chance
