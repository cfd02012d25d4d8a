#pragma once

#include "stage/clip.h"
#include "stage/input_field.h"
#include "ui/button.h"

/// What lies over a screen. Windows and overlays are added at the origin and start hidden.
namespace quelmarin::ui {

/// Darkens the whole stage, and keeps the pointer from what lies behind.
stage::Art scrim_art(double opacity = 0.66);

/// A titled, gold-framed panel in the middle of the darkened stage. Its children are placed in
/// stage points.
class Window : public stage::Clip {
public:
    Window(const QString& title, QSizeF size, int frame_count = 1);

    const QRectF& box() const { return box_; }
    /// The room below the title, inside the margins.
    QRectF content_box() const;
    /// In the top right corner.
    Button& add_close(const QString& name, ButtonFrames frames = {});
    /// In the title's row from the left, for a window without a title. Frame 2 is the chosen tab.
    Button& add_tab(const QString& name, const QString& caption, double width = 160);

private:
    QRectF box_;
    double tabs_end_;
};

struct Notice {
    Icon icon;
    QString heading;
    QString line;
    QString action = "TAP TO RETURN TO THE LOBBY";
};

namespace notice {
Notice game_unavailable();
Notice network_error();
Notice insufficient_balance();
} // namespace notice

/// The notice on its card, centred on the origin: for a game that brings it in on a `Pop`.
stage::Art notice_art(const Notice& notice);

/// A notice that covers the stage, so that any tap is a tap on it.
class Overlay : public stage::Clip {
public:
    explicit Overlay(const Notice& notice);
};

/// Adds an input field in a well that fills `box` and turns gold with the focus.
stage::InputField& add_input(stage::Node& parent, const QString& name, const QRectF& box, Icon icon = {},
                             double text_size = 19);

} // namespace quelmarin::ui
