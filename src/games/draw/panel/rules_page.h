#pragma once

#include "games/draw/panel/parts.h"

namespace quelmarin::games::draw {

/// How the game is played, beside its twelve positions.
class RulesPage : public stage::Node {
public:
    explicit RulesPage(const Skin& skin);

    void open();

private:
    const Skin& skin_;
    stage::ScrollPane& scrlpane_;
    stage::Clip& rules_;
};

} // namespace quelmarin::games::draw
