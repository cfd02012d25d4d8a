#include "stage/text.h"

#include "assets/embed.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <array>

namespace quelmarin::stage {

namespace {

// Text is shaped once at this size and painted as scaled outlines, so it measures the same on
// every display.
constexpr int reference_size = 128;
constexpr double line_pitch = 1.35;
constexpr double smallest_shrink = 0.5;
constexpr QChar ellipsis(0x2026);
// A server's message can be of any length; no screen has room for more than this.
constexpr qsizetype longest_text = 4000;

QFont load_font(const QString& file, QFont::Weight weight)
{
    const int id = QFontDatabase::addApplicationFontFromData(assets::file("fonts/" + file));
    QFont font(QFontDatabase::applicationFontFamilies(id).value(0));
    font.setWeight(weight);
    font.setPixelSize(reference_size);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

double scale_of(const TextStyle& style)
{
    return style.size / reference_size;
}

QFont font_of(const TextStyle& style)
{
    static const std::array faces{load_font("Regular", QFont::Normal), load_font("SemiBold", QFont::DemiBold),
                                  load_font("Bold", QFont::Bold), load_font("Title", QFont::Bold)};
    QFont font = faces.at(static_cast<std::size_t>(style.face));
    if (style.spacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, style.spacing / scale_of(style));
    return font;
}

/// Figures, with perhaps a sign or a unit ("-12.50", "10 - 4x"), but no word.
bool is_figure(const QString& text)
{
    const auto two_letters =
        std::ranges::adjacent_find(text, [](QChar a, QChar b) { return a.isLetter() && b.isLetter(); });
    return two_letters == text.end() && std::ranges::any_of(text, [](QChar c) { return c.isDigit(); });
}

QStringList lines_of(const QString& text, const TextStyle& style, double width)
{
    QStringList paragraphs = text.left(longest_text).split('\n');
    if (!style.wrap)
        return paragraphs;

    QStringList lines;
    QTextOption breaks;
    // A figure broken inside would read as two.
    breaks.setWrapMode(is_figure(text) ? QTextOption::WordWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString& paragraph : paragraphs) {
        QTextLayout layout(paragraph, font_of(style));
        layout.setTextOption(breaks);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width / scale_of(style));
            lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
    }
    return lines;
}

/// Where something `length` long starts when it is aligned within `room`.
double aligned(double room, double length, bool at_start, bool at_end)
{
    if (at_start)
        return 0;
    return at_end ? room - length : (room - length) / 2;
}

/// Where shrinking stops and cutting short starts. A figure is never cut short, since it would then
/// be a wrong one: past this it gets as small as it must.
double least_size(const TextStyle& style)
{
    return std::min(style.size, std::max(style.size * smallest_shrink, least_text_size));
}

/// Ends `line` in an ellipsis, all within `width`, in the points of `metrics`.
QString cut_short(const QString& line, const QFontMetricsF& metrics, double width)
{
    const QString whole = line + ellipsis;
    if (metrics.horizontalAdvance(whole) <= width)
        return whole;
    QString shorter = metrics.elidedText(whole, Qt::ElideRight, width);
    return shorter.endsWith(ellipsis) ? shorter : shorter + ellipsis;
}

/// A line that is too wide shrinks to `least` and past that ends in an ellipsis, or if it is part of a
/// figure, shrinks on.
void draw_line(QPainter& painter, const QRectF& row, QString line, const TextStyle& style, double least,
               bool figure)
{
    const QFont font = font_of(style);
    const QFontMetricsF metrics(font);
    double scale = scale_of(style);
    double advance = metrics.horizontalAdvance(line);
    if (advance * scale > row.width()) {
        const double least_scale = std::min(scale, least / reference_size);
        if (advance * least_scale > row.width() && !figure) {
            line = metrics.elidedText(line, Qt::ElideRight, row.width() / least_scale);
            advance = metrics.horizontalAdvance(line);
        }
        scale = std::min(scale, row.width() / std::max(advance, 1.0));
    }

    QPainterPath outline;
    outline.addText(0, 0, font, line);
    const double length = (advance - font.letterSpacing()) * scale;
    const double left = row.left() + aligned(row.width(), length, style.align.testFlag(Qt::AlignLeft),
                                             style.align.testFlag(Qt::AlignRight));
    const double baseline = row.center().y() + metrics.capHeight() * scale / 2;
    outline = QTransform(scale, 0, 0, scale, left, baseline).map(outline);
    outline.setFillRule(Qt::WindingFill);
    painter.fillPath(outline, style.ink);
}

} // namespace

void draw_text(QPainter& painter, const QRectF& box, const QString& text, const TextStyle& style)
{
    if (text.isEmpty())
        return;
    // Lines that overflow the box get smaller, in steps, down to the least size, and what is left
    // over past that is cut short; a figure instead goes on one line, as small as it must.
    const double least = least_size(style);
    const bool figure = is_figure(text);
    TextStyle fitted = style;
    QStringList lines = lines_of(text, fitted, box.width());
    const auto height_of = [&] { return fitted.size * line_pitch * static_cast<double>(lines.size()); };
    while (lines.size() > 1 && height_of() > box.height() + 1 && fitted.size > least) {
        fitted.size = std::max(least, fitted.size * 0.9);
        lines = lines_of(text, fitted, box.width());
    }
    const double pitch = fitted.size * line_pitch;
    const auto room = std::max<qsizetype>(1, static_cast<qsizetype>((box.height() + 1) / pitch));
    if (lines.size() > room && figure) {
        lines = {lines.join(' ')};
    } else if (lines.size() > room) {
        lines.resize(room);
        lines.back() =
            cut_short(lines.back(), QFontMetricsF(font_of(fitted)), box.width() / scale_of(fitted));
    }

    const double height = pitch * static_cast<double>(lines.size());
    double top = box.top() + aligned(box.height(), height, style.align.testFlag(Qt::AlignTop),
                                     style.align.testFlag(Qt::AlignBottom));
    for (const QString& line : lines) {
        draw_line(painter, {box.left(), top, box.width(), pitch}, line, fitted, least, figure);
        top += pitch;
    }
}

double text_width(const QString& text, const TextStyle& style)
{
    return QFontMetricsF(font_of(style)).horizontalAdvance(text) * scale_of(style);
}

double cap_height(const TextStyle& style)
{
    return QFontMetricsF(font_of(style)).capHeight() * scale_of(style);
}

double text_height(const QString& text, const TextStyle& style, double width)
{
    TextStyle wrapping = style;
    wrapping.wrap = true;
    return static_cast<double>(lines_of(text, wrapping, width).size()) * style.size * line_pitch;
}

TextField::TextField(const QRectF& box, TextStyle style, QString text)
    : style_(std::move(style)), text_(std::move(text))
{
    set_art({box, [this](QPainter& painter) { paint(painter); }});
}

void TextField::set_text(const QString& text)
{
    if (std::exchange(text_, text) == text)
        return;
    text_replaced();
    redraw();
}

void TextField::set_style(const TextStyle& style)
{
    if (std::exchange(style_, style) != style)
        redraw();
}

void TextField::set_colour(const QColor& colour)
{
    if (std::exchange(style_.ink, colour) != QBrush(colour))
        redraw();
}

void TextField::paint(QPainter& painter) const
{
    draw_text(painter, art().bounds, text_, style_);
}

} // namespace quelmarin::stage
