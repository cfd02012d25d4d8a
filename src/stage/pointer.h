#pragma once

#include "stage/node.h"

#include <vector>

namespace quelmarin::stage {

/// Turns the moves and buttons of the one pointer into events on nodes.
class Pointer {
public:
    explicit Pointer(Stage& stage) : stage_(stage) {}

    QPointF position() const { return position_; }
    bool over_control() const;

    void move(QPointF position);
    void leave();
    void press();
    void release();
    void right_press();
    void wheel(double notches);

private:
    /// A node and its ancestors, innermost first. A handler may destroy any of them.
    using Path = std::vector<NodeRef>;

    Path path_under_pointer() const;
    void hover(const Path& path);
    PointerEvent bubble(const Path& path, PointerEvent event);
    static const PointerHandler* handler_for(const Node& node, PointerEvent::Kind kind);

    Stage& stage_;
    QPointF position_{-1, -1};
    Path hovered_;
    Path pressed_;
    bool may_click_ = false;
};

} // namespace quelmarin::stage
