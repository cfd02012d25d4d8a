#pragma once

#include "stage/clip.h"
#include "ui/palette.h"

/// The time left and the last results. Both are centred on their position.
namespace quelmarin::ui {

/// A dial whose ring is `share` full. A warning ring is red, and also thicker and broken into beads.
stage::Art dial_art(double radius, double share, bool warning);

struct DialDesign {
    /// What the clip's frames stand for.
    enum class Frames {
        none,         ///< It has one frame.
        seconds_left, ///< Frame n has n seconds left.
        seconds_gone, ///< Frame 1 has all the seconds left, frame n + 1 has n fewer.
    };

    QString text_name = "txt";
    int seconds = 60;
    int warning_from = 10;
    double radius = 39;
    Frames frames = Frames::none;
};

/// A ring that runs down around a text. Games word the time differently, so the text is theirs to set.
class CountdownDial : public stage::Clip {
public:
    explicit CountdownDial(const DialDesign& design = {});

    /// Moves the ring, but neither the frame nor the text.
    void set_seconds_left(int seconds);
    stage::TextField& text() { return text_; }

private:
    DialDesign design_;
    stage::TextField& text_;
};

/// The plate of a result, for a strip whose texts are its own. The newest wears a gold frame.
stage::Art tile_art(QSizeF size, const QColor& colour, bool newest);

struct TileDesign {
    QString text_name = "txt";
    QSizeF size{40, 40};
    /// One frame for each.
    std::vector<QColor> colours{palette::black};
};

/// One result of a history strip.
class ResultTile : public stage::Clip {
public:
    explicit ResultTile(TileDesign design = {});

    void set_result(const QString& text, const QColor& colour);
    /// Until the frame changes.
    void set_colour(const QColor& colour);
    /// The newest result wears a gold frame.
    void set_newest(bool newest);
    stage::TextField& text() { return text_; }

private:
    TileDesign design_;
    stage::TextField& text_;
    QColor colour_;
    bool newest_ = false;
};

} // namespace quelmarin::ui
