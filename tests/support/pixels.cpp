/*
 * Compares pictures and measures painted text. For ink, the text is painted enlarged in white on
 * black with room around its box; the pixels are then scanned for bright ones, and their extent is
 * turned back into the coordinates of the box.
 */
#include "support/pixels.h"

#include <QPainter>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <vector>

namespace quelmarin::support {

int largest_difference(const QImage& a, const QImage& b, QRect area)
{
    // The loop below steps 4 bytes a pixel, so any other depth counts as wholly different.
    if (a.size() != b.size() || a.format() != b.format() || a.depth() != 32)
        return std::numeric_limits<int>::max();
    // An area wholly outside the picture leaves no rows to compare, and the result is 0.
    area = area.isEmpty() ? a.rect() : area & a.rect();
    int largest = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // Channel by channel, whatever their order.
        const uchar* p = a.constScanLine(y) + std::ptrdiff_t{4} * area.left();
        const uchar* q = b.constScanLine(y) + std::ptrdiff_t{4} * area.left();
        for (int byte = 0; byte < 4 * area.width(); ++byte)
            largest = std::max(largest, std::abs(p[byte] - q[byte]));
    }
    return largest;
}

Ink ink_of(const QString& text, const QRectF& box, stage::TextStyle style)
{
    constexpr int zoom = 4;
    // Room around the box, to see ink that leaves it.
    constexpr double margin = 20;
    // A box of 100 by 20 points becomes 140 by 60 with its margins, and 560 by 240 pixels.
    QImage image((box.size() + QSizeF(2, 2) * margin).toSize() * zoom, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(zoom, zoom);
    painter.translate(QPointF(margin, margin) - box.topLeft());
    // White on black makes the grey value of a pixel the measure of its ink.
    style.ink = QColor(Qt::white);
    stage::draw_text(painter, box, text, style);
    painter.end();

    std::vector<int> rows;
    // Starts beyond both edges, so that the first inked pixel sets both sides.
    int left = image.width();
    int right = -1;
    double amount = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        bool inked = false;
        for (int x = 0; x < image.width(); ++x)
            if (amount += qGray(line[x]); qGray(line[x]) > 100) {
                inked = true;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        if (inked)
            rows.push_back(y);
    }
    // Ink too faint for the bounds gives an empty result, with an amount of 0 as well.
    if (rows.empty())
        return {};
    // Follows adjoining rows down to the first gap: rows 80, 81, 82 and 90 end the first line at
    // 82, which makes it 3 pixels or 0.75 points high.
    int first_end = rows.front();
    while (std::ranges::find(rows, first_end + 1) != rows.end())
        ++first_end;
    const auto points = [](int pixels) { return double(pixels) / zoom; };
    const QPointF offset = box.topLeft() - QPointF(margin, margin);
    // The last column and row are themselves inked, hence the 1 added to each.
    return {.bounds = QRectF(points(left), points(rows.front()), points(right + 1 - left),
                             points(rows.back() + 1 - rows.front()))
                          .translated(offset),
            .first_line = points(first_end + 1 - rows.front()),
            .amount = amount};
}

Ink ink_of(const stage::TextField& field)
{
    return ink_of(field.text(), field.art().bounds, field.style());
}

} // namespace quelmarin::support
