#include "games/draw/view/layout.h"

namespace quelmarin::games::draw {
namespace {

Layout cards_beside_wheel()
{
    // The wheel and the cards leave the strip two rows, wide enough for a long draw time to take two
    // lines at the least size.
    Layout layout{.position_size = {188, 110},
                  .position_radius = 14,
                  .centrepiece = {290, 294},
                  .centrepiece_scale = 0.84,
                  .bonus = {345, 239},
                  .win_popup = {290, 433},
                  .glow_name = "glow_rotation_mc",
                  // Tall enough for a long time to take two lines that read, and wide enough for a
                  // draw id of twelve figures on one.
                  .next_draw = {562, 84, 196, 66},
                  .draw_id = {766, 84, 150, 66},
                  .print_toggle = {924, 91, 92, 52},
                  .claim_toggle = {1024, 91, 136, 52},
                  .info_button = {1168, 91, 94, 52},
                  .history = {.first = {20, 516, 184, 68}, .pitch = {190, 74}, .columns = 7}};
    constexpr int columns = 4;
    for (int i = 0; i < position_count; ++i)
        layout.positions[i] = QPoint(656 + 200 * (i % columns), 213 + 119 * (i / columns));
    return layout;
}

Layout medallions_around_clockwork()
{
    Layout layout{.position_size = {132, 132},
                  .position_radius = 66,
                  .centrepiece = {707, 366},
                  .bonus = {794, 284},
                  .win_popup = {707, 459},
                  .glow_name = "duzud_win_glow",
                  .next_draw = {1172, 176, 184, 78},
                  .draw_id = {1172, 262, 184, 66},
                  .print_toggle = {1180, 460, 170, 52},
                  .claim_toggle = {1180, 522, 170, 52},
                  .info_button = {1180, 594, 170, 52},
                  // Wide enough for a long draw time to take two lines at the least size.
                  .history = {.first = {16, 104, 226, 50}, .pitch = {0, 55}, .columns = 1}};
    // The hours of an oval clock face, equally far apart, between the column of last draws and the
    // readouts.
    constexpr std::array<QPointF, position_count / 2> right_half{
        {{160, -202}, {305, -135}, {384, 0}, {305, 135}, {160, 202}, {0, 222}}};
    for (std::size_t i = 0; i < right_half.size(); ++i) {
        layout.positions[i] = layout.centrepiece + right_half[i];
        layout.positions[i + right_half.size()] = layout.centrepiece - right_half[i];
    }
    return layout;
}

} // namespace

const Layout& layout_of(const Skin& skin)
{
    static const Layout wheel = cards_beside_wheel();
    static const Layout clockwork = medallions_around_clockwork();
    return skin.style == Skin::Style::wheel ? wheel : clockwork;
}

} // namespace quelmarin::games::draw
