#pragma once

#include "stage/node.h"

#include <QBrush>
#include <QFont>

namespace quelmarin::stage {

enum class Face { regular, semibold, bold, title };

struct TextStyle {
    double size = 16; ///< Points to the em.
    Face face = Face::semibold;
    /// A gradient in `QGradient::ObjectMode` spans the text.
    QBrush ink = QColor(Qt::white);
    Qt::Alignment align = Qt::AlignCenter;
    double spacing = 0; ///< Extra points between letters.
    /// Breaks lines at the width of the box. Otherwise a text that is too wide shrinks, down to half
    /// its size, and past that ends in an ellipsis: nothing is ever cut off.
    bool wrap = false;

    bool operator==(const TextStyle&) const = default;
};

/// Paints plain text into `box`. A single line is centred on its capitals, as the eye expects.
void draw_text(QPainter& painter, const QRectF& box, const QString& text, const TextStyle& style);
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
