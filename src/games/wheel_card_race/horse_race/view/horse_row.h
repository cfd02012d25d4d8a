#pragma once

#include "stage/clip.h"
#include "stage/text.h"

namespace quelmarin::games::wheel_card_race::horse_race {

/// A line of the scoreboard or of the last winners: a horse's number and its name. Frame 2 marks a
/// horse that the player staked on. Its top left corner is at its position.
class HorseRow : public stage::Clip {
public:
    explicit HorseRow(QSizeF size);

    /// Without a horse the row is empty.
    void set_horse(std::optional<int> horse);

private:
    stage::Node& plate_;
    stage::TextField& no_;
    stage::TextField& nameId_;
    std::optional<int> horse_;
};

} // namespace quelmarin::games::wheel_card_race::horse_race
