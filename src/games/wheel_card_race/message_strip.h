#pragma once

#include "ui/effects.h"

namespace quelmarin::games::wheel_card_race {

/// `status_bar_mc` of double chance and the horse race, centred on its position. `announce` writes a
/// message into `txt` and plays from frame 2; the strip hides and stops itself on frame 36.
class MessageStrip : public ui::Banner {
public:
    explicit MessageStrip(QSizeF size = {620, 64})
        : Banner({.text_name = "txt",
                  .size = size,
                  .frames = {.entered = 5, .leaves = 32, .last = 36, .rests_on_first = false}})
    {
    }
};

} // namespace quelmarin::games::wheel_card_race
