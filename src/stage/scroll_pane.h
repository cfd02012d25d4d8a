#pragma once

#include "stage/node.h"

namespace quelmarin::stage {

/// A window of `size`, its top left corner at the node's position, onto content that may be taller.
/// It scrolls by the wheel, by dragging the content and by its bar.
class ScrollPane : public Node {
public:
    explicit ScrollPane(QSizeF size);

    /// What scrolls. Add the list to it, and call `refresh` whenever the list has changed.
    Node& content() { return content_; }
    /// Measures the content again.
    void refresh();

    double offset() const { return offset_; }
    void scroll_to(double offset);
    /// The bar is no longer seen, but still works.
    void make_bar_transparent() { thumb_.set_opacity(0); }

protected:
    void react(PointerEvent& event) override;

private:
    double max_offset() const;
    double thumb_length() const;
    double offset_per_thumb_point() const;
    void grip_at(QPointF point);
    void drag_to(QPointF point, PointerEvent& event);

    enum class Grip { none, content, dragging, bar };

    QSizeF size_;
    Node& content_;
    Node& thumb_;
    Node& bar_;
    double content_height_ = 0;
    double offset_ = 0;
    Grip grip_ = Grip::none;
    double grip_y_ = 0;
    double grip_offset_ = 0;
};

} // namespace quelmarin::stage
