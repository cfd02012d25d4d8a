#pragma once

#include "games/live_roulette/edition.h"
#include "ui/windows.h"

namespace quelmarin::games::live_roulette {

/// How the table is played, with the limits and returns that its positions really have.
class RulesWindow : public ui::Window {
public:
    explicit RulesWindow(const Edition& edition);

    ui::Button& close_btn;
};

} // namespace quelmarin::games::live_roulette
