/*
 * Holds the fixed table of sixteen scenes and the routine that plays a scene's clicks on a rig. A
 * caller enters the game, calls place_stakes, then waits for picture_after, which therefore counts
 * from the end of the last click's pause and not from the entry. The clicks run in list order, so
 * moving an entry changes what the later ones meet.
 */
#include "showcase/scenes.h"

namespace quelmarin::showcase {

const std::vector<Scene>& scenes()
{
    // Shared by five scenes, so each name has to exist on all five tables. G-25 alone adds a spin
    // button after them.
    static const QStringList roulette{"pt17",     "pt8", "split_20_23", "corner_25_26_28_29",
                                      "twelve_1", "red", "black"};
    static const QStringList target{"fortune_coin_50", "fortune_bet0", "fortune_bet3", "fortune_bet9"};
    // Built on the first call and kept, so callers may hold references to it for the rest of the
    // run.
    static const std::vector<Scene> all{
        {"G-19", "double_zero_roulette", "roulette_exit_btn",
         QStringList{"pt0", "roulette_coin_10"} + roulette, 65s},
        {"G-20", "single_zero_roulette", "NewRoul_exit_btn", QStringList{"NewRoul_coin_25"} + roulette, 12s},
        {"G-16", "blue_roulette", "home_btn", QStringList{"coin13"} + roulette, 44s},
        {"G-15", "green_roulette", "home_btn", QStringList{"coin12"} + roulette, 18s},
        {"G-25", "roulette_spin", "home_btn",
         QStringList{"coin2"} + roulette + QStringList{"rltSpin_Spin_btn"}, 3s},
        {"G-18", "target_wheel", "fortune_exit_btn", target, 62s},
        {"G-26", "target_wheel_timer", "fortune_exit_btn", target, 12s},
        {"G-21",
         "target_wheel_variant",
         "ftp_exit_btn",
         {"ftp_coin_10", "ftp_bet2", "ftp_bet7", "ftp_doubleUp"},
         12s},
        {"G-22",
         "digit_game",
         "tripple_exit_btn",
         {"tripple_select_3", "tripple_window.tripple_row_2", "double_window.tripple_column_7", "single_4",
          "single_7", "single_base.tripple_click"},
         12s},
        {"G-9",
         "rizuvizu",
         "rizuvizu_close_btn",
         {"chip_2", "rizuvizu_bet1", "rizuvizu_bet6", "rizuvizu_bet11"},
         20s},
        {"G-10", "duzud", "duzud_close_btn", {"chip_1", "duzud_bet2", "duzud_bet7", "duzud_bet9"}, 62s},
        {"G-13",
         "spin_to_win",
         "s2win_close_btn_small",
         {"s2win_odd_btn", "s2win_even_btn", "s2win_double_btn", "s2win_spin_btn"},
         8s},
        {"G-24",
         "spin_timer",
         "close_s2wp",
         {"s2wproTimer_odd_btn", "s2wproTimer_even_btn", "s2wproTimer_bet3"},
         16s},
        {"G-23",
         "double_chance",
         "close_double",
         {"double_row_2", "double_column_7", "double_fun_coin_50", "andar_7", "bahar_4", "point_59"},
         65s},
        {"G-14",
         "andar_bahar",
         "ab_back_lobby",
         {"ab_coin_50", "ab_andar", "ab_red", "ab_black", "ab_card7"},
         62300ms},
        {"G-17", "horse_race", "hrse_close_btn", {"hrse_coin50", "bet2", "bet5", "bet7"}, 72s},
    };
    return all;
}

// The rig has to be in the scene's game already. The nine clicks of G-19 take at least 9 * 600 ms
// = 5.4 s.
void place_stakes(support::Rig& rig, const Scene& scene)
{
    for (const QString& control : scene.clicks) {
        // A control may not be there yet when its turn comes, so it gets up to 10 s to have a
        // point to click.
        rig.wait_until([&] { return rig.point(control).has_value(); }, 10s);
        rig.click(control);
        // Boards that zoom need a moment to come to rest.
        rig.wait(600ms);
    }
    // The pointer would otherwise stay where the last click left it.
    rig.stage().pointer_leave();
}

} // namespace quelmarin::showcase
