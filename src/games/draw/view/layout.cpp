#include "games/draw/view/layout.h"

namespace quelmarin::games::draw {
namespace {

Layout cards_beside_wheel()
{
    Layout layout{.position_size = {188, 128},
                  .position_radius = 14,
                  .centrepiece = {280, 340},
                  .bonus = {346, 274},
                  .win_popup = {280, 506},
                  .glow_name = "glow_rotation_mc",
                  // Tall enough for a long time to take two lines that read, and wide enough for a
                  // draw id of twelve figures on one.
                  .next_draw = {562, 84, 196, 66},
                  .draw_id = {766, 84, 150, 66},
                  .print_toggle = {924, 91, 92, 52},
                  .claim_toggle = {1024, 91, 136, 52},
                  .info_button = {1168, 91, 94, 52}};
    constexpr int columns = 4;
    for (int i = 0; i < position_count; ++i)
        layout.positions[i] = QPoint(656 + 200 * (i % columns), 236 + 138 * (i / columns));
    return layout;
}

Layout medallions_around_clockwork()
{
    Layout layout{.position_size = {132, 132},
                  .position_radius = 66,
                  .centrepiece = {675, 366},
                  .bonus = {762, 284},
                  .win_popup = {675, 459},
                  .glow_name = "duzud_win_glow",
                  .next_draw = {1172, 176, 184, 78},
                  .draw_id = {1172, 262, 184, 66},
                  .print_toggle = {1180, 460, 170, 52},
                  .claim_toggle = {1180, 522, 170, 52},
                  .info_button = {1180, 594, 170, 52}};
    // The hours of an oval clock face, equally far apart.
    constexpr std::array<QPointF, position_count / 2> right_half{
        {{166, -203}, {322, -137}, {408, 0}, {322, 137}, {166, 203}, {0, 222}}};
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
