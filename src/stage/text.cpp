#include "stage/text.h"

#include "assets/embed.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace quelmarin::stage {

namespace {

// Text is shaped once at this size and painted as scaled outlines, so it measures the same on
// every display.
constexpr int reference_size = 128;
constexpr double line_pitch = 1.35;
constexpr double smallest_shrink = 0.5;
// Where a value kept whole stops getting smaller in lines, and goes on one line instead.
constexpr double smallest_size = 1;
// How much larger a value broken inside a word must read than one that is not.
constexpr double clearly_larger = 1.25;
// A value without spaces is broken into lines of even width when it has no more parts than this.
constexpr qsizetype most_evened_parts = 16;
// Longer words are no value that a person would read in pieces, and go on one line.
constexpr qsizetype longest_parted_word = 64;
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

bool holds_figure(QStringView text)
{
    return std::ranges::any_of(text, [](QChar c) { return c.isDigit(); });
}

/// Figures, with perhaps a sign or a unit ("-12.50", "10 - 4x"), but no word.
bool is_figure(const QString& text)
{
    const auto two_letters =
        std::ranges::adjacent_find(text, [](QChar a, QChar b) { return a.isLetter() && b.isLetter(); });
    return two_letters == text.end() && holds_figure(text);
}

/// Whether `word[at]` is the sign of the figures after it: a plus, or a minus where it follows no
/// letter or figure ("Balance:-12.50"), or follows a time, whose offset it starts ("10:01:00-05:00").
/// A dash between figures that are no time parts a date or an id.
bool is_sign(QStringView word, qsizetype at)
{
    if (at < 0 || at + 1 >= word.size() || !word[at + 1].isDigit())
        return false;
    if (word[at] == '+')
        return true;
    if (word[at] != '-' && word[at] != QChar(0x2212))
        return false;
    qsizetype from = at;
    while (from > 0 && (word[from - 1].isDigit() || QStringView(u":.").contains(word[from - 1])))
        --from;
    return from == at ? from == 0 || !word[at - 1].isLetter() : word.sliced(from, at - from).contains(':');
}

/// Where a value without spaces may break, by how plainly it parts it: 1 between a date and a time
/// ("15T10", a letter alone between figures) or before a sign, 2 after a dash, slash, dot or the
/// like, 3 after a colon. 0 where it may not: inside a number ("1234.50", "1,000"), after a sign, or
/// where a piece would hold no letter or figure ("-" of "-12").
int break_rank(QStringView word, qsizetype at)
{
    const QChar before = word[at - 1];
    const QChar after = word[at];
    const auto is_letter_or_figure = [](QChar c) { return c.isLetterOrNumber(); };
    if (!std::ranges::any_of(word.first(at), is_letter_or_figure) ||
        !std::ranges::any_of(word.sliced(at), is_letter_or_figure) || is_sign(word, at - 1))
        return 0;
    if (QStringView(u".,").contains(before) && at >= 2 && word[at - 2].isDigit() && after.isDigit())
        return 0;
    const bool before_sign = is_sign(word, at);
    if ((before.isLetter() && at >= 2 && word[at - 2].isDigit() && after.isDigit()) ||
        QStringView(u",;|").contains(before) || (before_sign && !before.isPunct()))
        return 1;
    if ((after.isPunct() || after.isSymbol()) && !before_sign)
        return 0;
    if (QStringView(u"-/_.\\").contains(before))
        return 2;
    return before == ':' ? 3 : 0;
}

/// Parts put on lines as they come, as many to a line as fit.
QStringList filled_lines(const QStringList& parts, const QFontMetricsF& metrics, double width)
{
    QStringList lines{QString()};
    for (const QString& part : parts) {
        if (!lines.back().isEmpty() && metrics.horizontalAdvance(lines.back() + part) > width)
            lines << QString();
        lines.back() += part;
    }
    return lines;
}

/// Where each line ends when pieces are put on as few lines as fit `width`, in order, with the widest
/// line as narrow as can be. `span[from][to]` is the width of a line that holds pieces from.. to. Where
/// a piece fits no line, each has a line of its own.
std::vector<qsizetype> evened_ends(const std::vector<std::vector<double>>& span, double width)
{
    const auto n = static_cast<qsizetype>(span.size());
    // widest[k][from]: the narrowest that the widest of k lines can be that hold pieces from.. on,
    // and end[k][from] where the first of them ends.
    constexpr double none = std::numeric_limits<double>::infinity();
    std::vector<std::vector<double>> widest(n + 1, std::vector<double>(n + 1, none));
    std::vector<std::vector<qsizetype>> end(n + 1, std::vector<qsizetype>(n + 1, n));
    widest[0][n] = 0;
    qsizetype lines = 1;
    for (; lines <= n; ++lines) {
        for (qsizetype from = n - 1; from >= 0; --from)
            for (qsizetype to = from + 1; to <= n; ++to)
                if (const double wide = std::max(span[from][to], widest[lines - 1][to]);
                    wide < widest[lines][from]) {
                    widest[lines][from] = wide;
                    end[lines][from] = to;
                }
        if (widest[lines][0] <= width)
            break;
    }
    std::vector<qsizetype> ends;
    for (qsizetype k = std::min(lines, n), from = 0; k > 0; from = end[k--][from])
        ends.push_back(end[k][from]);
    return ends;
}

/// `pieces` joined into the lines that end at `ends`.
QStringList joined_lines(const QStringList& pieces, const std::vector<qsizetype>& ends, const QString& glue)
{
    QStringList lines;
    qsizetype from = 0;
    for (const qsizetype to : ends) {
        lines << pieces.mid(from, to - from).join(glue);
        from = to;
    }
    return lines;
}

/// `word` in as few pieces as fit `width`, broken where it is most plainly parted and, among the
/// ways of doing that, with the widest piece as narrow as can be. A piece that fits nowhere is left
/// as it is.
QStringList broken_word(const QString& word, const QFontMetricsF& metrics, double width, int rank = 1)
{
    if (rank > 3 || word.size() > longest_parted_word || metrics.horizontalAdvance(word) <= width)
        return {word};
    QStringList parts;
    qsizetype start = 0;
    for (qsizetype at = 1; at < word.size(); ++at) {
        if (break_rank(word, at) == rank) {
            parts << word.mid(start, at - start);
            start = at;
        }
    }
    parts << word.mid(start);
    if (parts.size() == 1)
        return broken_word(word, metrics, width, rank + 1);
    QStringList lines;
    // Evening out the lines takes a time that grows with the cube of the parts; what has more than a
    // value would is filled line by line.
    if (parts.size() > most_evened_parts) {
        for (const QString& line : filled_lines(parts, metrics, width))
            lines << broken_word(line, metrics, width, rank + 1);
        return lines;
    }
    const auto n = parts.size();
    std::vector<std::vector<double>> span(n, std::vector<double>(n + 1));
    for (qsizetype from = 0; from < n; ++from)
        for (qsizetype to = from + 1; to <= n; ++to)
            span[from][to] = span[from][to - 1] + metrics.horizontalAdvance(parts[to - 1]);
    for (const QString& line : joined_lines(parts, evened_ends(span, width), QString()))
        lines << broken_word(line, metrics, width, rank + 1);
    return lines;
}

/// Broken only at its spaces: a value broken anywhere else would read as two. The lines are evened
/// out, so that a time leaves no "AM" alone on a line. A word too wide for a line has the line to
/// itself, or with `at_separators`, is broken as a person would break it.
QStringList spaced_lines(const QString& paragraph, const QFontMetricsF& metrics, double width,
                         bool at_separators)
{
    const QStringList words = paragraph.split(' ', Qt::SkipEmptyParts);
    const auto fits = [&](const QString& text) { return metrics.horizontalAdvance(text) <= width; };
    if (!words.isEmpty() && words.size() <= most_evened_parts && std::ranges::all_of(words, fits)) {
        const auto n = words.size();
        std::vector<std::vector<double>> span(n, std::vector<double>(n + 1));
        for (qsizetype from = 0; from < n; ++from)
            for (qsizetype to = from + 1; to <= n; ++to)
                span[from][to] = metrics.horizontalAdvance(words.mid(from, to - from).join(' '));
        return joined_lines(words, evened_ends(span, width), " ");
    }
    // A line's width is the sum of its words' and spaces': measuring each longer line anew would take a
    // time that grows with the square of the text, and a server's text can be long.
    const double space = metrics.horizontalAdvance(' ');
    QStringList lines;
    QString line;
    double line_width = 0;
    for (const QString& word : words) {
        const double word_width = metrics.horizontalAdvance(word);
        const double longer = line.isEmpty() ? word_width : line_width + space + word_width;
        if (longer <= width) {
            line += line.isEmpty() ? word : ' ' + word;
            line_width = longer;
            continue;
        }
        if (!line.isEmpty())
            lines << line;
        QStringList pieces = at_separators ? broken_word(word, metrics, width) : QStringList{word};
        line = pieces.takeLast();
        line_width = pieces.isEmpty() ? word_width : metrics.horizontalAdvance(line);
        lines << pieces;
    }
    return lines << line;
}

QStringList lines_of(const QString& text, const TextStyle& style, double width, bool at_separators = false)
{
    QStringList paragraphs = text.left(longest_text).split('\n');
    if (style.whole) {
        const QFontMetricsF metrics(font_of(style));
        QStringList lines;
        for (const QString& paragraph : paragraphs)
            lines << spaced_lines(paragraph, metrics, width / scale_of(style), at_separators);
        return lines;
    }
    if (!style.wrap)
        return paragraphs;

    QStringList lines;
    QTextOption breaks;
    // A word that holds a figure, broken inside, would read as two: with one, words break only between
    // them, and one that is too wide for a line shrinks or is cut short there.
    breaks.setWrapMode(holds_figure(text) ? QTextOption::WordWrap
                                          : QTextOption::WrapAtWordBoundaryOrAnywhere);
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

/// Where shrinking stops and cutting short starts. What is kept whole is never cut short, since it
/// would then be a wrong one: past this it gets as small as it must.
double least_size(const TextStyle& style)
{
    return std::min(style.size, std::max(style.size * smallest_shrink, least_text_size));
}

/// `line` fitted to `width`, in the points of `metrics`, with an ellipsis where words are left out,
/// and where the text goes on past it (`cut`). Whole words are left out from the end, since a word cut
/// inside may read as another, a number above all. Only a first word too wide on its own is cut, and
/// not one that holds a figure: that is left to shrink.
QString cut_short(const QString& line, const QFontMetricsF& metrics, double width, bool cut)
{
    const auto fits = [&](const QString& text) { return metrics.horizontalAdvance(text) <= width; };
    QString shorter = line.trimmed();
    if (fits(cut ? shorter + ellipsis : shorter))
        return cut ? shorter + ellipsis : shorter;
    for (qsizetype space = shorter.lastIndexOf(' '); space > 0; space = shorter.lastIndexOf(' ')) {
        shorter = shorter.left(space).trimmed();
        cut = true;
        if (fits(shorter + ellipsis))
            return shorter + ellipsis;
    }
    if (holds_figure(shorter))
        return cut ? shorter + ellipsis : shorter;
    const QString cut_inside = metrics.elidedText(shorter + ellipsis, Qt::ElideRight, width);
    return cut_inside.endsWith(ellipsis) ? cut_inside : cut_inside + ellipsis;
}

struct Fitted {
    TextStyle style;
    QStringList lines;

    double height() const { return style.size * line_pitch * static_cast<double>(lines.size()); }
};

/// The size that the lines read at, once each that is too wide has shrunk to fit the box.
double read_size(const Fitted& fitted, const QRectF& box)
{
    const QFontMetricsF metrics(font_of(fitted.style));
    double size = fitted.style.size;
    for (const QString& line : fitted.lines)
        size = std::min(size, box.width() * reference_size / std::max(metrics.horizontalAdvance(line), 1.0));
    return size;
}

/// Broken at its spaces (and with `at_separators`, inside its words), smaller until its lines fit the
/// box, past the least size if it must.
Fitted fit_lines(const QRectF& box, const QString& text, const TextStyle& style, bool at_separators)
{
    const double least = least_size(style);
    const auto fits = [&](const Fitted& fitted) {
        return fitted.lines.size() <= 1 || fitted.height() <= box.height() + 1;
    };
    const auto at_size = [&](double size) {
        TextStyle smaller = style;
        smaller.size = size;
        return Fitted{smaller, lines_of(text, smaller, box.width(), at_separators)};
    };
    // Down to the least size in the steps of other text,
    Fitted broken = at_size(style.size);
    while (!fits(broken) && broken.style.size > least)
        broken = at_size(std::max(least, broken.style.size * 0.9));
    if (fits(broken) || broken.style.size <= smallest_size)
        return broken;
    // and on below it in finer ones, so that it gets only as small as it must. The first of those that
    // fits is found by halving, as a text long enough to need it takes long to break into lines; the
    // smaller the size, the fewer the lines.
    constexpr double finer = 0.97;
    int fails = 0;
    int fitting = static_cast<int>(std::ceil(std::log(smallest_size / least) / std::log(finer)));
    Fitted found = at_size(least * std::pow(finer, fitting));
    while (fitting - fails > 1) {
        const int step = (fails + fitting) / 2;
        if (Fitted tried = at_size(least * std::pow(finer, step)); fits(tried)) {
            fitting = step;
            found = std::move(tried);
        } else {
            fails = step;
        }
    }
    return found;
}

/// What is kept whole is broken at its spaces, or goes on one line, whichever reads larger. Only where
/// that would read below the least size is a word broken inside, after a separator, and only if it then
/// reads at the least size, or clearly larger: a value in pieces is harder to take in than one.
Fitted fit_whole(const QRectF& box, const QString& text, const TextStyle& style)
{
    const auto fits = [&](const Fitted& fitted) { return fitted.height() <= box.height() + 1; };
    const Fitted broken = fit_lines(box, text, style, false);
    const Fitted one{style, {broken.lines.join(' ')}};
    Fitted best = fits(broken) && read_size(broken, box) >= read_size(one, box) ? broken : one;
    const double least = least_size(style);
    if (read_size(best, box) >= least)
        return best;
    if (const Fitted parted = fit_lines(box, text, style, true);
        fits(parted) &&
        (read_size(parted, box) >= least || read_size(parted, box) >= read_size(best, box) * clearly_larger))
        best = parted;
    return best;
}

/// Lines that overflow the box get smaller, in steps, down to the least size, and what is left over
/// past that is cut short; a figure instead goes on one line, as small as it must.
Fitted fit(const QRectF& box, const QString& text, const TextStyle& style)
{
    if (style.whole)
        return fit_whole(box, text, style);
    const double least = least_size(style);
    const bool whole = is_figure(text);
    TextStyle fitted = style;
    QStringList lines = lines_of(text, fitted, box.width());
    const auto height_of = [&] { return fitted.size * line_pitch * static_cast<double>(lines.size()); };
    while (lines.size() > 1 && height_of() > box.height() + 1 && fitted.size > least) {
        fitted.size = std::max(least, fitted.size * 0.9);
        lines = lines_of(text, fitted, box.width());
    }
    const double pitch = fitted.size * line_pitch;
    const auto room = std::max<qsizetype>(1, static_cast<qsizetype>((box.height() + 1) / pitch));
    const QFontMetricsF metrics(font_of(fitted));
    if (lines.size() > room && whole) {
        lines = {lines.join(' ')};
    } else if (lines.size() > room) {
        lines.resize(room);
        lines.back() = cut_short(lines.back(), metrics, box.width() / scale_of(fitted), true);
    }
    // A line too wide even at the least size is cut short there, unless it is kept whole.
    const double least_scale = std::min(scale_of(fitted), least / reference_size);
    for (QString& line : lines) {
        if (whole || metrics.horizontalAdvance(line) * least_scale <= box.width())
            continue;
        const bool cut = line.endsWith(ellipsis);
        line = cut_short(cut ? line.chopped(1) : line, metrics, box.width() / least_scale, cut);
    }
    return {fitted, lines};
}

/// A line that is still too wide shrinks until it fits.
void draw_line(QPainter& painter, const QRectF& row, const QString& line, const TextStyle& style)
{
    const QFont font = font_of(style);
    const QFontMetricsF metrics(font);
    const double advance = metrics.horizontalAdvance(line);
    const double scale = std::min(scale_of(style), row.width() / std::max(advance, 1.0));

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
    const Fitted fitted = fit(box, text, style);
    const double pitch = fitted.style.size * line_pitch;
    const double height = pitch * static_cast<double>(fitted.lines.size());
    double top = box.top() + aligned(box.height(), height, style.align.testFlag(Qt::AlignTop),
                                     style.align.testFlag(Qt::AlignBottom));
    for (const QString& line : fitted.lines) {
        draw_line(painter, {box.left(), top, box.width(), pitch}, line, fitted.style);
        top += pitch;
    }
}

QStringList fitted_lines(const QRectF& box, const QString& text, const TextStyle& style)
{
    return text.isEmpty() ? QStringList() : fit(box, text, style).lines;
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

QStringList TextField::shown_lines() const
{
    return fitted_lines(art().bounds, text_, style_);
}

void TextField::paint(QPainter& painter) const
{
    draw_text(painter, art().bounds, text_, style_);
}

} // namespace quelmarin::stage
