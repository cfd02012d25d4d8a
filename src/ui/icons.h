/*
 * Names the line drawings that the interface can use and declares how to paint them. An icon is
 * only a pointer to a name, so it is cheap to copy. The name becomes a path below icons/ when the
 * icon is drawn, so a misspelt one still compiles.
 */
#pragma once

#include "ui/palette.h"

namespace quelmarin::ui {

/// A line drawing in assets/drawings/icons/, which can be painted in any ink.
struct Icon {
    // Not owned, so it must outlive any art made from the icon, as the literals below do. Null
    // means no icon, and `draw_icon` then paints nothing.
    const char* name = nullptr;
    explicit operator bool() const { return name != nullptr; }
};

namespace icon {
// The string, not the constant's own name, is what selects the drawing.
inline constexpr Icon box_empty{"box_empty"};
inline constexpr Icon box_ticked{"box_ticked"};
inline constexpr Icon calendar{"calendar"};
inline constexpr Icon check{"check"};
inline constexpr Icon close{"close"};
inline constexpr Icon coins{"coins"};
inline constexpr Icon eraser{"eraser"};
inline constexpr Icon exit{"exit"};
inline constexpr Icon gift{"gift"};
inline constexpr Icon help{"help"};
inline constexpr Icon history{"history"};
inline constexpr Icon home{"home"};
inline constexpr Icon info{"info"};
inline constexpr Icon left{"left"};
inline constexpr Icon lock{"lock"};
inline constexpr Icon menu{"menu"};
inline constexpr Icon minus{"minus"};
inline constexpr Icon network{"network"};
inline constexpr Icon plus{"plus"};
inline constexpr Icon power{"power"};
inline constexpr Icon refresh{"refresh"};
inline constexpr Icon repeat{"repeat"};
inline constexpr Icon right{"right"};
inline constexpr Icon sound_off{"sound_off"};
inline constexpr Icon sound_on{"sound_on"};
inline constexpr Icon star{"star"};
inline constexpr Icon ticket{"ticket"};
inline constexpr Icon trash{"trash"};
inline constexpr Icon undo{"undo"};
inline constexpr Icon up{"up"};
inline constexpr Icon user{"user"};
inline constexpr Icon warning{"warning"};
} // namespace icon

void draw_icon(QPainter& painter, Icon icon, const QRectF& box, const QBrush& ink = palette::ivory);
/// Centred on the origin.
stage::Art icon_art(Icon icon, double size, const QBrush& ink = palette::ivory);

} // namespace quelmarin::ui
