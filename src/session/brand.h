#pragma once

#include "ui/button.h"

/// The look that the start-up screen, the login and the lobby share.
namespace quelmarin::session {

inline constexpr auto brand_name = "Quelmarin";
/// The colour of the house's own cloth.
inline constexpr QColor deep_sea{0x12, 0x45, 0x66};
/// What the emblem and the name leave free.
inline constexpr QRectF beside_brand{820, 130, 440, 508};

/// Centred on the origin.
stage::Art emblem_art(double size);
/// Fills the stage with the house's cloth, and sets the emblem and the name on its left.
stage::Node& add_brand(stage::Node& root);
/// In the top right corner.
ui::Button& add_exit_button(stage::Node& root, const QString& name);

} // namespace quelmarin::session
