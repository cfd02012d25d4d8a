#pragma once

#include "stage/clip.h"
#include "ui/palette.h"

/// Clips that move. Each is centred on its position and lets the pointer through. They move and fade
/// kept pictures, so a frame of theirs costs no drawing.
namespace quelmarin::ui {

/// 0 up to the frame `from`, 1 from the frame `to` on, and even steps between them.
double share_between(int frame, int from, int to);
/// Breathes from 1 down to 0.3 and back over `period` steps.
double pulse(int step, int period);
/// A bright line around `box` with a halo on both sides, clear in the middle.
stage::Art glow_art(const QRectF& box, double radius, const QColor& colour = palette::gold);

/// Pulses while it plays.
class Glow : public stage::Clip {
public:
    enum class FirstFrame {
        lit,
        dark, ///< Nothing shows on frame 1, and playing never comes round to it again.
    };

    /// Around a box of `size`; a large radius makes it round.
    Glow(QSizeF size, double radius, FirstFrame first = FirstFrame::dark,
         const QColor& colour = palette::gold);
    /// Any picture.
    explicit Glow(stage::Art art, FirstFrame first = FirstFrame::dark, int frame_count = 31);
};

struct PopFrames {
    int entered = 10;   ///< It has slid in by this frame,
    int leaves = 50;    ///< stands until this one,
    int last = 58;      ///< and has gone by this one.
    bool waits = false; ///< Stops on `entered`, until it is played from the frame after.
    /// Frame 1 stops and hides it, it is played from frame 2, and it ends on frame 1. Otherwise it
    /// may be played from frame 1, and ends hidden on its last frame.
    bool rests_on_first = true;
};

/// Slides its body in, holds it and slides it out. Hidden at first; it shows itself on frame 2 and
/// hides itself at the end.
class Pop : public stage::Clip {
public:
    explicit Pop(PopFrames frames = {}, QPointF comes_from = {-90, 0});

    /// What slides: give it art and children.
    stage::Node& body() { return body_; }

private:
    stage::Node& body_;
};

/// A ribbon with gold edges that fades out at both ends, centred on the origin.
stage::Art ribbon_art(QSizeF size, const QColor& colour = palette::night);

struct BannerDesign {
    QString text;
    QString text_name;
    QSizeF size{620, 84};
    QColor colour = palette::night;
    PopFrames frames;
};

/// A pop with one line of text on a ribbon.
class Banner : public Pop {
public:
    explicit Banner(const BannerDesign& design);

    stage::TextField& text() { return text_; }
    /// Sets the text and plays from frame 2.
    void announce(const QString& text);

private:
    stage::TextField& text_;
};

/// A gold coin about the origin.
void draw_coin(QPainter& painter, double radius);

/// Coins that tumble down through an area of `size` while it plays. None shows on frame 1, where it
/// stops after one shower unless it `repeats`.
class CoinShower : public stage::Clip {
public:
    explicit CoinShower(QSizeF size, int frame_count = 75, bool repeats = false);
};

/// A busy sign that turns while it plays.
class Spinner : public stage::Clip {
public:
    explicit Spinner(double radius = 22);
};

} // namespace quelmarin::ui
