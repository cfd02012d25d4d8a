/*
 * Holds the fixed data of the two draw games, one function for each. The first call builds the
 * skin and later calls return the same object, which lives until the program ends. Callers depend
 * on that: Centrepiece keeps a reference to its skin, and the drawing functions capture one for
 * later use.
 */
#include "games/draw/skin.h"

namespace quelmarin::games::draw {

const Skin& rizuvizu_skin()
{
    // The initialisers must keep the order in which Skin declares its fields. The order of the
    // figures matters too, since a figure's index is its position: the crown at index 0 is shown
    // as number 1, the chest at index 11 as number 12.
    static const Skin skin{.prefix = "rizuvizu",
                           .game_code = "G-9",
                           .title = "Rizuvizu",
                           .style = Skin::Style::wheel,
                           .table = QColor(0x5a2a9c),
                           .figures = {{{"crown", 0x9c1c3c},
                                        {"key", 0x1d4a9e},
                                        {"chalice", 0x0f6e56},
                                        {"diamond", 0x3a1a78},
                                        {"shield", 0x9a4a12},
                                        {"harp", 0x8a1f72},
                                        {"sword", 0x1d4a9e},
                                        {"bell", 0x0f6e56},
                                        {"ring", 0x3a1a78},
                                        {"castle", 0x0f5f80},
                                        {"hourglass", 0x8a1f72},
                                        {"chest", 0x22306e}}},
                           .chips = {1, 2, 5, 10, 50, 100},
                           .win_popup_seconds = 5,
                           .glows_with_result = false,
                           .refused_claim_closes = true,
                           .rules_frame = 10};
    return skin;
}

const Skin& duzud_skin()
{
    // The clockwork style makes the positions medallions instead of cards. Colours come back
    // around the board, as with the fox and the crab, so a colour alone doesn't identify a figure.
    static const Skin skin{.prefix = "duzud",
                           .game_code = "G-10",
                           .title = "Duzud Dizev",
                           .style = Skin::Style::clockwork,
                           .table = QColor(0xa8501c),
                           .figures = {{{"fox", 0x14585c},
                                        {"owl", 0x22305e},
                                        {"fish", 0x11507a},
                                        {"turtle", 0x5c2a1a},
                                        {"bee", 0x2c5a2c},
                                        {"whale", 0x3e2456},
                                        {"crab", 0x14585c},
                                        {"frog", 0x22305e},
                                        {"snail", 0x2c5a2c},
                                        {"panda", 0x7a2230},
                                        {"beetle", 0x11507a},
                                        {"lion", 0x3e2456}}},
                           .chips = {1, 2, 5, 10, 50, 100, 500, 1000},
                           .win_popup_seconds = 6,
                           .glows_with_result = true,
                           .refused_claim_closes = false,
                           .rules_frame = 11};
    return skin;
}

} // namespace quelmarin::games::draw
