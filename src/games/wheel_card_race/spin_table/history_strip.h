#pragma once

#include "stage/clip.h"
#include "stage/text.h"

namespace quelmarin::games::wheel_card_race {

/// One result: frame n + 1 for the number n. With a multiplier the number moves up to make room for it.
class HistoryBox : public stage::Clip {
public:
    explicit HistoryBox(bool newest);

    /// Hides the box if there is no number.
    void display(std::optional<int> number, int bonus);

private:
    stage::TextField& number_txt_;
    stage::TextField& bonusnumber_txt_;
    stage::Clip& bns_;
};

/// The last ten results, from left to right.
class HistoryStrip : public stage::Node {
public:
    /// `marks_last` frames the last box as the newest.
    explicit HistoryStrip(bool marks_last);

    HistoryBox& box(int index) { return *boxes_[index]; }

private:
    std::vector<HistoryBox*> boxes_;
};

} // namespace quelmarin::games::wheel_card_race
