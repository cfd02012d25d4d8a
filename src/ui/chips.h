#pragma once

#include "stage/clip.h"
#include "stage/text.h"

namespace quelmarin::ui {

/// Every value that has a colour of its own, ascending.
const std::vector<int>& chip_denominations();
/// That of the largest denomination which `amount` reaches.
QColor chip_colour(double amount);

/// A chip about the origin, with its shadow. The label may be empty.
void draw_chip(QPainter& painter, double radius, const QColor& colour, const QString& label);
/// A chip that bears its value.
stage::Art chip_art(int value, double radius);
/// A chip of that value's colour, for a text field to lie on.
stage::Art blank_chip_art(int value, double radius);

/// A stake on a board: a chip that shows any amount in a text field. It has one frame for each of
/// its denominations, and lets the pointer through to the board.
class StakeChip : public stage::Clip {
public:
    explicit StakeChip(double radius = 20, const QString& text_name = "txt",
                       std::vector<int> denominations = chip_denominations());

    /// Sets the text, and goes to the frame of the largest denomination that the amount reaches.
    void set_amount(double amount);
    stage::TextField& text() { return text_; }

private:
    std::vector<int> denominations_;
    stage::TextField& text_;
};

/// A chip to choose: at rest on frame 1; on frame 2 selected, and raised in a gold ring.
class ChipButton : public stage::Clip {
public:
    /// With a `label_name` the value stands in a text field of that name.
    explicit ChipButton(int value, double radius = 29, const QString& label_name = {});

    int value() const { return value_; }
    /// What is seen of it. Scaling this leaves the place where the button is hit as it is.
    stage::Node& picture() { return body_; }

protected:
    void react(stage::PointerEvent& event) override;

private:
    void restyle();

    int value_;
    double radius_;
    bool labelled_;
    stage::Node& body_;
    bool hovered_ = false;
};

struct RackDesign {
    std::vector<int> values;
    /// Each chip is named this followed by its value, or by its index if `named_by_index`.
    QString prefix;
    bool named_by_index = false;
    double radius = 29;
    QSizeF pitch{72, 72};
    int columns = 0; ///< 0 puts them all in one row.
    QString label_name;
};

/// Chip buttons in rows, centred on the rack's position.
class ChipRack : public stage::Node {
public:
    enum class Trigger { click, press, release };

    explicit ChipRack(const RackDesign& design);

    /// Sends that chip to frame 2 and the others to frame 1; all of them, if no chip has the value.
    void select(int value);
    /// Choosing a chip only reports its value: the game decides whether to `select` it.
    void arm(Trigger trigger, const std::function<void(int value)>& on_choice);
    void disarm();
    /// Looks only.
    void set_dimmed(bool dimmed);

    const std::vector<ChipButton*>& chips() const { return chips_; }

private:
    std::vector<ChipButton*> chips_;
};

} // namespace quelmarin::ui
