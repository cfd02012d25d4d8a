#pragma once

#include "stage/stage.h"
#include "ui/button.h"

/// What every game's screen has around its centrepiece. The bars are added at the origin.
namespace quelmarin::ui {

inline constexpr double top_bar_height = 69;
inline constexpr double bottom_bar_height = 105;
/// What the two bars leave free.
inline constexpr QRectF table_area{0, top_bar_height, stage::width,
                                   stage::height - top_bar_height - bottom_bar_height};
inline constexpr auto amusement_note = "FOR AMUSEMENT ONLY. NO CASH VALUE";

/// Cloth that is `colour` where the light falls, and darker towards the corners.
void draw_table(QPainter& painter, const QRectF& box, const QColor& colour);
/// Opaque.
stage::Art table_art(const QColor& colour, const QRectF& box = stage::area);

/// Adds a well with a caption over a value, and returns the value's field.
stage::TextField& add_readout(stage::Node& parent, const QString& name, const QRectF& box,
                              const QString& caption, const QColor& ink = palette::ivory);

/// The way out and the title on the left; readouts and buttons from the right edge inwards.
class TopBar : public stage::Node {
public:
    explicit TopBar(const QString& title);

    /// Left of the title, which makes room for it.
    Button& add_home(const QString& name, ButtonFrames frames = {});
    /// Each of these goes to the left of the one added before.
    stage::TextField& add_readout(const QString& name, const QString& caption, double width = 150,
                                  const QColor& ink = palette::ivory);
    Button& add_button(const QString& name, ButtonDesign design);
    /// Keeps a place free for a control of the game's own, and returns its box.
    QRectF reserve(double width);

private:
    void fit_title();

    QString title_;
    stage::Node& title_node_;
    double left_;
    double right_;
};

/// A message over the amusement note on the left; buttons from the right edge inwards; and room
/// between them for the chips.
class BottomBar : public stage::Node {
public:
    /// A game whose own message line says the note, or that needs the room, leaves it out.
    explicit BottomBar(double height = bottom_bar_height, bool with_note = true);

    stage::TextField& add_message(const QString& name, double width = 350);
    /// Each of these goes to the left of the one added before.
    Button& add_button(const QString& name, ButtonDesign design);
    QRectF reserve(double width);

    /// The middle of what the message and the buttons added so far have left free.
    QPointF free_centre() const { return {(left_ + right_) / 2, middle_}; }

private:
    double middle_;
    bool with_note_;
    double left_;
    double right_;
};

} // namespace quelmarin::ui
