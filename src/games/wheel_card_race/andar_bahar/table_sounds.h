/*
 * Names the table's sounds and puts one mute flag in front of the stage's player. The table starts
 * audible, and the flag is checked when a sound is asked for, so a request made while muted is
 * dropped, not played later.
 */
#pragma once

#include "stage/sounds.h"

namespace quelmarin::games::wheel_card_race::andar_bahar {

inline constexpr stage::Sound sfx_place_bets{"sfx_place_bets"};
inline constexpr stage::Sound sfx_last_chance{"sfx_last_chance"};
inline constexpr stage::Sound sfx_nomoregames{"sfx_nomoregames"};
inline constexpr stage::Sound ab_btn_snd{"ab_btn_snd"};
inline constexpr stage::Sound ab_select_cn_snd{"ab_select_cn_snd"};
inline constexpr stage::Sound ab_chipPlace{"ab_chipPlace"};
inline constexpr stage::Sound andar_snd{"andar_snd"};
inline constexpr stage::Sound bahar_snd{"bahar_snd"};
inline constexpr stage::Sound ab_hse_snd{"ab_hse_snd"};
inline constexpr stage::Sound ab_youwinsn{"ab_youwinsn"};

/// All that the table plays goes through its one mute switch.
class TableSounds {
public:
    explicit TableSounds(stage::Sounds& sounds) : sounds_(sounds) {}

    // Const, so that `Deal` can play through its const reference but cannot toggle the mute.
    void play(stage::Sound sound) const
    {
        if (!mute_)
            sounds_.play(sound);
    }
    bool mute() const { return mute_; }
    // Touches the flag alone: a sound already running is not stopped from here.
    void toggle() { mute_ = !mute_; }

private:
    stage::Sounds& sounds_;
    bool mute_ = false;
};

} // namespace quelmarin::games::wheel_card_race::andar_bahar
