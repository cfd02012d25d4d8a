#pragma once

#include "stage/clip.h"
#include "ui/icons.h"

namespace quelmarin::ui {

enum class Look {
    rest,   ///< Dark.
    lit,    ///< Gold.
    dimmed, ///< Dark and 45% opaque.
};

/// What each frame of a button looks like, and what playing it does.
struct ButtonFrames {
    enum class Play {
        plain,
        pulse, ///< A glow breathes around it, and frame 1 never comes round again.
        flash, ///< Runs once, and stops on frame 1.
    };

    std::vector<Look> looks{Look::rest};
    Play play = Play::plain;
};

namespace frames {
inline ButtonFrames plain()
{
    return {};
}
/// Always gold: the main action of a window.
inline ButtonFrames primary()
{
    return {{Look::lit}};
}
inline ButtonFrames two(Look first, Look second)
{
    return {{first, second}};
}
/// Frame 1 off, frame 2 on: tabs and toggles.
inline ButtonFrames off_on()
{
    return two(Look::rest, Look::lit);
}
inline ButtonFrames inactive_active()
{
    return two(Look::dimmed, Look::rest);
}
/// Frame 1 idle; playing, it is lit and pulses.
ButtonFrames pulsing(Look idle = Look::rest);
/// Frame 1 idle; played from frame 2 it lights up for a moment.
ButtonFrames flashing(Look idle = Look::rest);
} // namespace frames

inline constexpr double touch_size = 44;
inline constexpr double dimmed_opacity = 0.45;
inline constexpr QSizeF icon_button_size{48, 48};

struct ButtonDesign {
    QString caption;
    Icon icon; ///< Left of the caption; above it on a button that is nearly square.
    QSizeF size{112, 54};
    ButtonFrames frames;
    Icon second_icon;     ///< Takes the place of `icon` on frame 2.
    QString caption_name; ///< The instance name of the caption's text field.
    double text_size = 17;
    double radius = 11;
    QColor colour{0x2b, 0x33, 0x40}; ///< At rest.
};

ButtonDesign icon_button(Icon icon, ButtonFrames frames = {});
/// Empty on frame 1, ticked on frame 2.
ButtonDesign check_box();

/// Centred on its position, and hit in at least 44 points each way. It only looks and feels like a
/// button: what it does is up to the handlers attached to it.
class Button : public stage::Clip {
public:
    explicit Button(ButtonDesign design);

    /// Looks only, whatever the frame: the handlers still run.
    void set_dimmed(bool dimmed);
    /// Gold whatever the frame, for a button whose frames do not tell.
    void set_lit(bool lit);
    stage::TextField& caption() { return caption_; }

protected:
    void react(stage::PointerEvent& event) override;

private:
    void restyle();

    ButtonDesign design_;
    stage::Node& glow_;
    stage::Node& body_;
    stage::TextField& caption_;
    bool dimmed_ = false;
    bool lit_ = false;
    bool hovered_ = false;
    bool pressed_ = false;
};

} // namespace quelmarin::ui
