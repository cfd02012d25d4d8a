#pragma once

#include "stage/node.h"

#include <QBrush>
#include <QFont>
#include <QStringList>

namespace quelmarin::stage {

enum class Face { regular, semibold, bold, title };

/// Points of the stage below which words that are made to fit no longer read at 1366 by 768.
inline constexpr double least_text_size = 13;

struct TextStyle {
    double size = 16; ///< Points to the em.
    Face face = Face::semibold;
    /// A gradient in `QGradient::ObjectMode` spans the text.
    QBrush ink = QColor(Qt::white);
    Qt::Alignment align = Qt::AlignCenter;
    double spacing = 0; ///< Extra points between letters.
    /// Breaks lines at the width of the box. A line that is too wide, or lines too many for the box,
    /// shrink down to half their size, but never below `least_text_size`; words that still do not fit
    /// are left out after the last whole word, and an ellipsis says so. A figure, which cut short would
    /// be a wrong one, is broken only between words, and past that goes on one line as small as it must.
    bool wrap = false;
    /// Marks a value that is shown as it comes (a time, a date, an id, an amount), whatever letters it
    /// holds. It is never cut short: it breaks at its spaces wherever the box has room for more than
    /// one line, wrapping or not, and gets as small as it must, in lines or on one line, whichever
    /// reads larger.
    bool whole = false;

    bool operator==(const TextStyle&) const = default;
};

/// Paints plain text into `box`. A single line is centred on its capitals, as the eye expects.
void draw_text(QPainter& painter, const QRectF& box, const QString& text, const TextStyle& style);
/// The lines that `draw_text` paints, each as it reads, with an ellipsis where words were left out.
QStringList fitted_lines(const QRectF& box, const QString& text, const TextStyle& style);
double text_width(const QString& text, const TextStyle& style);
/// Of capitals and figures.
double cap_height(const TextStyle& style);
/// Of the text wrapped at `width`.
double text_height(const QString& text, const TextStyle& style, double width);

class TextField : public Node {
public:
    /// `box` is in the node's own points.
    TextField(const QRectF& box, TextStyle style, QString text = {});

    const QString& text() const { return text_; }
    /// As fitted to the box.
    QStringList shown_lines() const;
    void set_text(const QString& text);
    void clear() { set_text({}); }

    const TextStyle& style() const { return style_; }
    void set_style(const TextStyle& style);
    QColor colour() const { return style_.ink.color(); }
    void set_colour(const QColor& colour);

protected:
    virtual void paint(QPainter& painter) const;
    virtual void text_replaced() {}

private:
    TextStyle style_;
    QString text_;
};

} // namespace quelmarin::stage
