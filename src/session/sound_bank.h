#pragma once

#include "stage/sounds.h"

/// The sounds that the games share. Play one with `visit.sounds`.
namespace quelmarin::session::sound_bank {

// The two spin wheels
inline constexpr stage::Sound s2w_coin_select_snd{"sfx_selectchip"};
inline constexpr stage::Sound s2w_chipplace{"sfx_chipplace"};
inline constexpr stage::Sound s2w_button_snd{"s2w_pro_timer_btnclick"};
inline constexpr stage::Sound s2w_removechip{"sfx_removechip"};
inline constexpr stage::Sound s2w_youwin{"sfx_youwin"};
inline constexpr stage::Sound s2w_whl_rotation_snd{"sfx_simplerotation"};
inline constexpr stage::Sound s2w_wheel_rotation_snd{"sfx_wheelspin"};
inline constexpr stage::Sound s2w_wheel_complete_snd{"sfx_result"};

// Announcements
inline constexpr stage::Sound place_bets_snd{"sfx_place_bets"};
inline constexpr stage::Sound place_your_bets{"place_bet_sound"};
inline constexpr stage::Sound placeYourBets{"sfx_place_bets"};
inline constexpr stage::Sound s2w_lastChance_snd{"sfx_last_chance"};
inline constexpr stage::Sound s2w_noMre_bets_snd{"sfx_nomoregames"};
inline constexpr stage::Sound no_more_bets{"no_more_sound"};

// Buttons and chips
inline constexpr stage::Sound click_sound{"clicksnd"};
inline constexpr stage::Sound clear_sound{"for_lose_sound"};
inline constexpr stage::Sound coin_clickSnd{"coin_click_snd"};
inline constexpr stage::Sound coin_snd{"coin_sound"};
inline constexpr stage::Sound bet_snd{"bet_sound"};
inline constexpr stage::Sound button_snd{"Button_sound"};
inline constexpr stage::Sound take_snd{"take_sound"};
inline constexpr stage::Sound exit_snd{"exit_sound"};
inline constexpr stage::Sound timer_snd{"tic_sound"};

// The coupon roulettes
inline constexpr stage::Sound roul_wheel_start_snd{"roul_wheel_start"};
inline constexpr stage::Sound roul_wheel_end_snd{"roul_wheel_end"};
inline constexpr stage::Sound win_snd{"win_sound"};
inline constexpr stage::Sound lose_snd{"lose_sound"};

// The target wheel and the digit wheels
inline constexpr stage::Sound drum5{"spin_win_sound"};
inline constexpr stage::Sound for_wheel_end_snd{"for_wheel_end"};
inline constexpr stage::Sound for_win{"for_win_sound"};
inline constexpr stage::Sound for_los{"for_lose_sound"};
inline constexpr stage::Sound wheel_snd{"tripple_wheel"};

// The timed variant of the target wheel
inline constexpr stage::Sound click_snd_ftp{"click_snd_ftp"};
inline constexpr stage::Sound clr_snd_ftp{"clr_snd_ftp"};
inline constexpr stage::Sound bet_snd_ftp{"bet_snd_ftp"};
inline constexpr stage::Sound ftp_wheel_snd{"ftp_wheel_snd"};
inline constexpr stage::Sound ftp_win_snd{"ftp_win_snd"};
inline constexpr stage::Sound ftp_lose_snd{"ftp_lose_snd"};
inline constexpr stage::Sound tic_snd_ftp{"tic_snd_ftp"};

// Double chance
inline constexpr stage::Sound drum90{"spinSound"};
inline constexpr stage::Sound cling_snd{"cling_sound"};
inline constexpr stage::Sound youwin_snd{"sfx_win"};

// The draw games
inline constexpr stage::Sound Snd_Vuvud_Wheel{"vuvud_wheel_sound"};
inline constexpr stage::Sound Snd_Vuvud_Win{"vuvud_win_sound"};

} // namespace quelmarin::session::sound_bank
