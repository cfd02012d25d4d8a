/*
 * Mixes colours and builds the gradient brushes and text styles that use them. The brushes all
 * come from one helper, and differ only in direction and stops. The style functions set a few
 * fields by name and leave the others at their defaults.
 */
#include "ui/palette.h"

#include <QLinearGradient>

#include <cmath>

namespace quelmarin::ui {
namespace {

QBrush spanning(QPointF from, QPointF to, const QGradientStops& stops)
{
    QLinearGradient gradient(from, to);
    // Makes 0 to 1 run across the bounding box of the painted shape, so one brush serves any size.
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setStops(stops);
    return gradient;
}

} // namespace

QColor faded(QColor colour, double opacity)
{
    // Scales the alpha already there: 0.5 of a half clear colour leaves 0.25.
    colour.setAlphaF(colour.alphaF() * static_cast<float>(opacity));
    return colour;
}

QColor mixed(const QColor& from, const QColor& to, double share)
{
    // A share of 0.02 from 26 towards 255 gives 30.58, rounded to 31. Alpha moves too, so
    // lightening a translucent colour also makes it more opaque.
    const auto between = [share](int a, int b) { return qRound(std::lerp(a, b, share)); };
    return {between(from.red(), to.red()), between(from.green(), to.green()), between(from.blue(), to.blue()),
            between(from.alpha(), to.alpha())};
}

QColor ink_on(const QColor& ground)
{
    // Green weighs most, then red, and alpha is ignored. The palette's gold comes to 193 and takes
    // black, its green to 83 and takes ivory.
    return qGray(ground.rgb()) > 150 ? palette::black : palette::ivory;
}

QBrush gold_brush()
{
    return spanning({0, 0}, {1, 1},
                    {{0, palette::pale_gold},
                     {0.35, QColor(0xe0b554)},
                     {0.68, palette::dark_gold},
                     {1, QColor(0xf0d283)}});
}

QBrush gold_ink()
{
    return spanning({0, 0}, {0, 1},
                    {{0.1, palette::pale_gold}, {0.5, QColor(0xebc76c)}, {1, QColor(0xbd8a2e)}});
}

QBrush vertical_brush(const QColor& top, const QColor& bottom)
{
    return spanning({0, 0}, {0, 1}, {{0, top}, {1, bottom}});
}

stage::TextStyle title_style(double size, Qt::Alignment align)
{
    return {.size = size, .face = stage::Face::title, .ink = gold_ink(), .align = align};
}

stage::TextStyle caption_style(double size, Qt::Alignment align)
{
    return {.size = size, .ink = palette::caption, .align = align, .spacing = size * 0.09};
}

stage::TextStyle value_style(double size, const QBrush& ink, Qt::Alignment align)
{
    return {.size = size, .face = stage::Face::bold, .ink = ink, .align = align};
}

stage::TextStyle message_style(double size, Qt::Alignment align)
{
    return {.size = size, .ink = palette::ivory, .align = align};
}

stage::TextStyle paragraph_style(double size)
{
    return {.size = size,
            .face = stage::Face::regular,
            .ink = mixed(palette::ivory, palette::caption, 0.25),
            .align = Qt::AlignLeft | Qt::AlignTop,
            .wrap = true};
}

} // namespace quelmarin::ui
