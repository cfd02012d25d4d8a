/*
 * Draws the countdown ring and the result plates, and wraps each in a clip that repaints itself. A
 * setter builds new art from the stored design and its arguments; where a pose function is set, it
 * calls the same setter, so a frame change overrides a value set by hand. The dial leaves its text
 * to the caller, while the tile also picks an ink to go with its plate.
 */
#include "ui/indicators.h"

#include "ui/paint.h"

namespace quelmarin::ui {
namespace {

void draw_dial_ring(QPainter& painter, double radius, double share, bool warning)
{
    const double width = radius * (warning ? 0.2 : 0.14);
    // Keeps the outer edge of the ring 2 inside the dial.
    const double middle = radius - width / 2 - 2;
    if (warning) {
        constexpr int bead_count = 20;
        for (int i = 0; i < bead_count; ++i)
            fill_disc(painter, width * 0.3, faded(palette::warning, 0.6),
                      polar(middle, 360.0 * i / bead_count));
    } else {
        draw_ring(painter, middle, palette::edge, width);
    }
    // A round cap could leave a dot at zero, and a negative share would run the wrong way.
    if (share <= 0)
        return;
    painter.setPen(QPen(warning ? palette::warning : palette::gold, width, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arcs in sixteenths of a degree, counter-clockwise from three o'clock. This one
    // starts at the top and runs clockwise: a share of 0.25 gives -1440, a quarter turn.
    painter.drawArc(disc(middle), 90 * 16, qRound(-360 * 16 * std::min(share, 1.0)));
}

} // namespace

stage::Art tile_art(QSizeF size, const QColor& colour, bool newest)
{
    const QRectF box = stage::centred(size.width(), size.height());
    constexpr double radius = 8;
    constexpr double glow = 5;
    return {grown(box, glow),
            [=](QPainter& painter) {
                if (newest)
                    draw_glow(painter, box, radius, glow, palette::gold);
                else
                    draw_shadow(painter, box, radius, 2.5);
                draw_tile(painter, box, colour, radius);
                if (newest)
                    outline_box(painter, box, radius, gold_ink(), 2.5);
            },
            art_key("tile", size.width(), size.height(), colour.rgba(), int{newest})};
}

stage::Art dial_art(double radius, double share, bool warning)
{
    constexpr double blur = 5;
    return {grown(disc(radius), shadow_reach(blur)), [=](QPainter& painter) {
                draw_shadow(painter, disc(radius), radius, blur);
                const QColor middle = warning ? darkened(palette::red, 0.5) : palette::slate;
                fill_disc(painter, radius, radial_brush({}, radius, {{0, middle}, {0.85, palette::well}}));
                draw_dial_ring(painter, radius, share, warning);
            }};
}

// With 60 seconds there are 61 frames: `seconds_gone` runs from 60 on frame 1 to 0 on frame 61,
// while `seconds_left` has 61 on its last frame, which `draw_dial_ring` caps at a full ring.
CountdownDial::CountdownDial(const DialDesign& design)
    : Clip(design.frames == DialDesign::Frames::none ? 1 : design.seconds + 1), design_(design),
      text_(add<stage::TextField>(design.text_name, {}, stage::centred(design.radius * 1.36, design.radius),
                                  value_style(design.radius * 0.74)))
{
    set_seconds_left(design.seconds);
    if (design.frames == DialDesign::Frames::seconds_left)
        set_pose([this](int frame) { set_seconds_left(frame); });
    if (design.frames == DialDesign::Frames::seconds_gone)
        set_pose([this](int frame) { set_seconds_left(design_.seconds - frame + 1); });
}

void CountdownDial::set_seconds_left(int seconds)
{
    const double share = seconds / static_cast<double>(std::max(1, design_.seconds));
    // The warning covers `warning_from` down to 1; at 0 the empty ring is plain again.
    set_art(dial_art(design_.radius, share, seconds > 0 && seconds <= design_.warning_from));
}

// The base reads the number of colours before the design is moved away. After that the text has to
// use `design_`, not the parameter.
ResultTile::ResultTile(TileDesign design)
    : Clip(static_cast<int>(design.colours.size())), design_(std::move(design)),
      text_(add<stage::TextField>(design_.text_name, {},
                                  stage::centred(design_.size.width() - 6, design_.size.height()),
                                  value_style(design_.size.height() * 0.46)))
{
    set_pose([this](int frame) { set_colour(design_.colours[frame - 1]); });
}

void ResultTile::set_result(const QString& text, const QColor& colour)
{
    text_.set_text(text);
    set_colour(colour);
}

void ResultTile::set_colour(const QColor& colour)
{
    colour_ = colour;
    text_.set_colour(ink_on(colour));
    set_art(tile_art(design_.size, colour_, newest_));
}

void ResultTile::set_newest(bool newest)
{
    newest_ = newest;
    set_art(tile_art(design_.size, colour_, newest_));
}

} // namespace quelmarin::ui
