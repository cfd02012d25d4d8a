#include "ui/rules_page.h"

#include "ui/paint.h"

#include <cmath>

namespace quelmarin::ui {
namespace {

constexpr double block_gap = 10;
constexpr double row_height = 34;

constexpr double cell_margin = 14;

/// The first column holds the words, so it gets a share and a half.
double column_width(double row_width, qsizetype columns, qsizetype column)
{
    const double share = (row_width - 2 * cell_margin) / (static_cast<double>(columns) + 0.5);
    return column == 0 ? 1.5 * share : share;
}

void draw_cells(QPainter& painter, const QRectF& row, const QStringList& cells, stage::TextStyle first,
                stage::TextStyle others)
{
    first.align = align_left;
    others.align = align_right;
    double left = row.left() + cell_margin;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const double width = column_width(row.width(), cells.size(), i);
        stage::draw_text(painter, {left, row.top(), width, row.height()}, cells[i], i == 0 ? first : others);
        left += width;
    }
}

/// Headings wrap rather than shrink, and the row grows to hold them.
stage::TextStyle heading_style()
{
    stage::TextStyle style = caption_style(13);
    style.wrap = true;
    return style;
}

} // namespace

RulesPage& RulesPage::heading(const QString& text)
{
    if (height_ > 0)
        height_ += block_gap;
    append(38, [text](QPainter& painter, const QRectF& box) {
        stage::draw_text(painter, box, text, title_style(23, align_left));
    });
    return *this;
}

RulesPage& RulesPage::paragraph(const QString& text)
{
    append(stage::text_height(text, paragraph_style(), width_) + block_gap,
           [text](QPainter& painter, const QRectF& box) {
               stage::draw_text(painter, box, text, paragraph_style());
           });
    return *this;
}

RulesPage& RulesPage::bullets(const QStringList& items)
{
    constexpr double indent = 22;
    for (const QString& item : items)
        append(stage::text_height(item, paragraph_style(), width_ - indent) + 6,
               [item](QPainter& painter, const QRectF& box) {
                   fill_disc(painter, 3, palette::gold, {7, 11});
                   stage::draw_text(painter, box.adjusted(indent, 0, 0, 0), item, paragraph_style());
               });
    height_ += block_gap / 2;
    return *this;
}

RulesPage& RulesPage::table(const QStringList& header, const std::vector<QStringList>& rows)
{
    double height = row_height;
    for (qsizetype i = 0; i < header.size(); ++i)
        height = std::max(
            height,
            stage::text_height(header[i], heading_style(), column_width(width_, header.size(), i)) + 8);
    append(height, [header](QPainter& painter, const QRectF& box) {
        draw_cells(painter, box, header, heading_style(), heading_style());
        painter.fillRect(QRectF(0, box.bottom() - 1, box.width(), 1), faded(palette::gold, 0.6));
    });
    bool striped = false;
    for (const QStringList& cells : rows) {
        append(row_height, [cells, striped](QPainter& painter, const QRectF& box) {
            if (striped)
                fill_box(painter, box, 6, faded(Qt::white, 0.05));
            draw_cells(painter, box, cells, message_style(16), value_style(16, palette::gold));
        });
        striped = !striped;
    }
    height_ += block_gap;
    return *this;
}

void RulesPage::append(double height, std::function<void(QPainter&, const QRectF&)> draw)
{
    const QRectF box(0, 0, width_, std::ceil(height));
    add({}, {0, height_},
        stage::Art{box, [box, draw = std::move(draw)](QPainter& painter) { draw(painter, box); }});
    height_ += box.height();
}

} // namespace quelmarin::ui
