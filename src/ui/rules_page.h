#pragma once

#include "stage/node.h"

#include <QStringList>

namespace quelmarin::ui {

/// A column of text that grows downwards from its top left corner. As the content of a scroll pane,
/// make it some 24 points narrower than the pane, and `refresh` the pane when it is filled.
class RulesPage : public stage::Node {
public:
    explicit RulesPage(double width) : width_(width) {}

    RulesPage& heading(const QString& text);
    RulesPage& paragraph(const QString& text);
    RulesPage& bullets(const QStringList& items);
    /// The first column is set left and the others right.
    RulesPage& table(const QStringList& header, const std::vector<QStringList>& rows);

    double height() const { return height_; }

private:
    /// Each block is a picture of its own, so only those that are scrolled into view get drawn.
    void append(double height, std::function<void(QPainter&, const QRectF&)> draw);

    double width_;
    double height_ = 0;
};

} // namespace quelmarin::ui
