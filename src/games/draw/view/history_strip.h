#pragma once

#include "games/draw/skin.h"
#include "session/global.h"
#include "stage/clip.h"
#include "stage/text.h"

namespace quelmarin::games::draw {

/// The recent draws, in the server's order. Frame N of a slot is the picture of position N.
class HistoryStrip {
public:
    HistoryStrip(stage::Node& root, const Skin& skin);

    void lasthistory(const session::global& record);

private:
    struct Slot {
        stage::Clip* clip;
        stage::TextField* time;
        stage::TextField* result;
    };

    void add_row(stage::Node& root);
    void add_column(stage::Node& root);
    QString result_text(int position, double bonus) const;

    const Skin& skin_;
    std::vector<Slot> slots_;
};

} // namespace quelmarin::games::draw
