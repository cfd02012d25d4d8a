#pragma once

#include "ui/button.h"

/// The buttons and toggles of the draw games are off on frame 1 and on on frame 2.
namespace quelmarin::games::draw {

inline bool is_on(const stage::Clip& control)
{
    return control.frame() == 2;
}

inline void set_on(stage::Clip& control, bool on)
{
    control.goto_and_stop(on ? 2 : 1);
}

/// Returns the new state.
inline bool flip(stage::Clip& toggle)
{
    set_on(toggle, !is_on(toggle));
    return is_on(toggle);
}

/// An empty box when off, ticked and gold when on.
inline ui::ButtonDesign toggle_design(const QString& caption, QSizeF size)
{
    return {.caption = caption,
            .icon = ui::icon::box_empty,
            .size = size,
            .frames = ui::frames::off_on(),
            .second_icon = ui::icon::box_ticked,
            .text_size = 14};
}

} // namespace quelmarin::games::draw
