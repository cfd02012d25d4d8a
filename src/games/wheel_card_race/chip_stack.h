#pragma once

#include "stage/text.h"

namespace quelmarin::games::wheel_card_race {

/// One chip of a stack, in the units of the position that bears it.
struct StackedChip {
    int val;
    QPointF position;
};

/// The chips that make up `value`, largest and lowest first. A remainder of 1 gets no chip.
std::vector<StackedChip> one_column(double value);
/// Without chips of 2. What lies above half of `maxvalue` makes a second column.
std::vector<StackedChip> two_columns(double value, double maxvalue);

/// Shows a position's stake as a number and as chips, which stand on the position's origin. They rise
/// by a unit or less each, so a position that wants a taller stack scales itself up.
class ChipStack {
public:
    struct Design {
        QString symbol; ///< A chip is named this followed by its denomination.
        std::function<std::vector<StackedChip>(double value)> arrange;
        double scale;
        double radius; ///< Before scaling.

        /// `radius` is that of a chip as it lies there, in the position's units.
        static Design spin_wheel(double scale, double radius);
        static Design andar_bahar(double maxvalue, double radius);
    };

    ChipStack(stage::Node& position, stage::TextField& bet_txt, Design design)
        : position_(position), bet_txt_(bet_txt), design_(std::move(design))
    {
    }

    /// A stake of 0 leaves neither text nor chips.
    void display(double value);

private:
    stage::Node& position_;
    stage::TextField& bet_txt_;
    Design design_;
    std::vector<stage::Node*> coins_array_;
};

} // namespace quelmarin::games::wheel_card_race
