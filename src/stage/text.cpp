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

QStringList lines_of(const QString& text, const TextStyle& style, double width)
{
    QStringList paragraphs = text.left(longest_text).split('\n');
    if (!style.wrap)
        return paragraphs;

    QStringList lines;
    QTextOption breaks;
    breaks.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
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

void draw_line(QPainter& painter, const QRectF& row, QString line, const TextStyle& style)
{
    const QFont font = font_of(style);
    const QFontMetricsF metrics(font);
    double scale = scale_of(style);
    double advance = metrics.horizontalAdvance(line);
    if (advance * scale > row.width()) {
        if (advance * scale * smallest_shrink > row.width()) {
            line = metrics.elidedText(line, Qt::ElideRight, row.width() / (scale * smallest_shrink));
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
    const QStringList lines = lines_of(text, style, box.width());
    const double pitch = style.size * line_pitch;
    const double height = pitch * static_cast<double>(lines.size());
    if (lines.size() > 1 && height > box.height() + 1 && style.size > 9) {
        TextStyle smaller = style;
        smaller.size *= 0.9;
        draw_text(painter, box, text, smaller);
        return;
    }
    double top = box.top() + aligned(box.height(), height, style.align.testFlag(Qt::AlignTop),
                                     style.align.testFlag(Qt::AlignBottom));
    for (const QString& line : lines) {
        draw_line(painter, {box.left(), top, box.width(), pitch}, line, style);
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
