/*
 * Lists the games as plain data: each row ties a game code to its screen number, load request,
 * loading line, histories and module, and to a lobby button if it has one. The request follows the
 * family of the module: the coupon tables use take_start, the draw games game_start, and the live
 * roulettes and the wheel, card and race games smart_init. Codes are unique, but screen numbers
 * are not, since G-18 and G-26 both use screen 10, so a screen number alone does not identify a
 * game.
 */
#include "app/screen_table.h"

#include "games/coupon_roulette/modules.h"
#include "games/coupon_wheels/modules.h"
#include "games/draw/draw_games.h"
#include "games/live_roulette/modules.h"
#include "games/wheel_card_race/andar_bahar/module.h"
#include "games/wheel_card_race/double_chance/double_chance.h"
#include "games/wheel_card_race/horse_race/module.h"
#include "games/wheel_card_race/spin_timer/spin_timer.h"
#include "games/wheel_card_race/spin_to_win/spin_to_win.h"

namespace quelmarin::app {
namespace {

using session::global;
using session::HistoryKey;
using session::LobbyButton;
using enum session::LoadRequest;

// Each key pairs a list's name with a pointer to the member of the session's record that belongs
// to it. The rows can therefore name their histories before any record exists.
constexpr HistoryKey results{"history_number", &global::history_winNo};
// Listed beside the results by G-9, G-10, G-13 and G-21, and beside the three digit lists by G-22.
constexpr HistoryKey bonuses{"history_bonus", &global::history_bonus};
// Singles and doubles are listed by G-22 alone, which has a separate history for each of its digit
// groups and does not use the plain results.
constexpr HistoryKey singles{"history_single", &global::history_singles};
constexpr HistoryKey doubles{"history_double", &global::history_doubles};
// Has the same list name as the plain results but another member of the record. No row lists both,
// so within one game "history_number" has a single destination.
constexpr HistoryKey triples{"history_number", &global::history_tripples};

} // namespace

// Each call runs every module factory again and returns a fresh table that the caller owns. Client
// uses it as the default for its list of games, so a caller that passes its own list never builds
// this one.
std::vector<session::GameEntry> screen_table()
{
    // A new row has to name its members in the order in which GameEntry declares them, as
    // designated initializers demand, and a member left out takes its default: G-21 names no
    // button, and G-16 no histories. The rows are copied out of the initializer list into the
    // vector, so GameEntry and the module in it must stay copyable. The numbers in the buttons run
    // from 0 to 14 without a repeat and do not follow the order of the rows: the first row has 8,
    // and 0 belongs to G-9.
    return {
        {
            .code = "G-19",
            .screen = 13,
            .request = take_start,
            .loading_text = "Loading Divuvazidoz...",
            .button = LobbyButton{"Btn_Divuvazidoz_american", 8, "FUN ROULETTE AMERICAN"},
            .histories = {results},
            .module = games::roulette::double_zero_module(),
        },
        {
            .code = "G-20",
            .screen = 12,
            .request = take_start,
            .loading_text = "Loading Divuvazidoz...",
            .button = LobbyButton{"Btn_Divuvazidoz", 9, "FUN ROULETTE"},
            .histories = {results},
            .module = games::roulette::single_zero_module(),
        },
        {
            .code = "G-16",
            .screen = 9,
            .request = smart_init,
            .loading_text = "Loading Blue Roulette...",
            .button = LobbyButton{"Btn_BlueRlt", 5, "DAREVIZ IREV IDOZUDIZ"},
            .module = games::live_roulette::blue_roulette(),
        },
        {
            .code = "G-15",
            .screen = 8,
            .request = smart_init,
            .loading_text = "Loading Green Roulette...",
            .button = LobbyButton{"Btn_GreenRlt", 4, "ZOZUVID UVIVU DUDARIVA"},
            .module = games::live_roulette::green_roulette(),
        },
        {
            .code = "G-25",
            .screen = 18,
            .request = smart_init,
            .loading_text = "Loading Roulette Spin...",
            .button = LobbyButton{"Btn_rouletteSpin", 14, "ROULETTE SPIN"},
            .histories = {results},
            .module = games::live_roulette::roulette_spin(),
        },
        {
            .code = "G-18",
            .screen = 10,
            .request = take_start,
            .loading_text = "Loading Raredezoz...",
            .button = LobbyButton{"Btn_Raredezoz_Yellow", 7, "RAREDEZOZ"},
            .histories = {results},
            .reads_last_bonus = true,
            .module = games::coupon_wheels::target_wheel_module(),
        },
        {
            .code = "G-26",
            .screen = 10,
            .request = take_start,
            .loading_text = "Loading Raredezoz Timer...",
            .button = LobbyButton{"Btn_Raredezoz_Timer", 10, "RAREDEZOZ TIMER"},
            .histories = {results},
            .reads_last_bonus = true,
            .module = games::coupon_wheels::target_wheel_timer_module(),
        },
        {
            .code = "G-9",
            .screen = 14,
            .request = game_start,
            .loading_text = "Loading Rizuvizu...",
            .button = LobbyButton{"Btn_rizuvizu", 0, "RIZUVIZU"},
            .histories = {results, bonuses},
            .module = games::draw::rizuvizu(),
        },
        {
            .code = "G-10",
            .screen = 15,
            .request = game_start,
            .loading_text = "Loading Duzud Dizev...",
            .button = LobbyButton{"Btn_duzud", 1, "DUZUD DIZEV"},
            .histories = {results, bonuses},
            .module = games::draw::duzud(),
        },
        {
            .code = "G-13",
            .screen = 16,
            .request = smart_init,
            .loading_text = "Loading Spin To Win...",
            .button = LobbyButton{"Btn_spin2win", 2, "SPIN TO WIN"},
            .histories = {results, bonuses},
            .module = games::wheel_card_race::spin_to_win(),
        },
        {
            .code = "G-24",
            .screen = 4,
            .request = smart_init,
            .loading_text = "Loading Spin2win Timer...",
            .button = LobbyButton{"Btn_S2W_Timer", 13, "SPIN2WIN TIMER"},
            .module = games::wheel_card_race::spin_timer(),
        },
        {
            .code = "G-23",
            .screen = 5,
            .request = smart_init,
            .loading_text = "Loading Double Chance...",
            .button = LobbyButton{"Btn_DoubleChance", 12, "DOUBLE CHANCE TIMER"},
            .module = games::double_chance::game_module(),
        },
        {
            .code = "G-22",
            .screen = 6,
            .request = take_start,
            .loading_text = "Loading Revida Zod...",
            .button = LobbyButton{"Btn_Tripple_Fun", 11, "REVIDA ZOD"},
            .histories = {singles, doubles, triples, bonuses},
            .reads_last_bonus = true,
            .module = games::coupon_wheels::triple_digit_module(),
        },
        {
            .code = "G-14",
            .screen = 7,
            .request = smart_init,
            .loading_text = "Loading Andar Bahar...",
            .button = LobbyButton{"Btn_andarBahar", 3, "ANDAR BAHAR"},
            .module = games::wheel_card_race::andar_bahar::game_module(),
        },
        {
            .code = "G-17",
            .screen = 11,
            .request = smart_init,
            .loading_text = "Loading Horse Race...",
            .button = LobbyButton{"Btn_Horse", 6, "HORSE RACE"},
            .module = games::wheel_card_race::horse_race::game_module(),
        },
        // The timed variant of the target wheel, which the lobby does not offer.
        {
            .code = "G-21",
            .screen = 17,
            .request = take_start,
            .loading_text = "Loading Raredezoz...",
            .histories = {results, bonuses},
            .reads_last_bonus = true,
            .module = games::coupon_wheels::target_wheel_variant_module(),
        },
    };
}

} // namespace quelmarin::app
