/*
 * Sends each pointer event along a path from the node under the pointer out to the root. The path
 * of the last press is kept until the release: drags go to it, wherever the pointer is, and a
 * click needs it to find the nodes that were both pressed and released. Paths hold `NodeRef`s, so
 * nodes destroyed by a handler are passed over.
 */
#include "stage/pointer.h"

#include "stage/stage.h"

#include <algorithm>

namespace quelmarin::stage {

namespace {

using Kind = PointerEvent::Kind;

/// The living nodes of `path` that are in `other`, or that are not.
std::vector<NodeRef> filtered(std::vector<NodeRef> path, const std::vector<NodeRef>& other, bool keep_shared)
{
    std::erase_if(path, [&](const NodeRef& node) {
        // A dead node reads as null and could match another dead one, so it is dropped separately
        // below.
        const bool shared = std::ranges::find(other, node.get(), &NodeRef::get) != other.end();
        return !node.get() || shared != keep_shared;
    });
    return path;
}

} // namespace

bool Pointer::over_control() const
{
    return std::ranges::any_of(hovered_, [this](const NodeRef& hovered) {
        const Node* node = hovered.get();
        // A screen's root listens for presses anywhere, which does not make it a control.
        if (!node || node->parent() == &stage_.root())
            return false;
        return node->on_press || node->on_click;
    });
}

void Pointer::move(QPointF position)
{
    const bool moved = std::exchange(position_, position) != position;
    if (moved && bubble(pressed_, {Kind::drag, position_}).ends_click)
        may_click_ = false;
    // Runs even if the position is the same, because nodes may have moved beneath the pointer, and
    // after the drag, which may move them too.
    hover(path_under_pointer());
}

void Pointer::leave()
{
    // `pressed_` stays, so a drag goes on when the pointer returns, but can no longer end in a
    // click.
    may_click_ = false;
    hover({});
}

void Pointer::press()
{
    pressed_ = path_under_pointer();
    may_click_ = true;
    if (bubble(pressed_, {Kind::press, position_}).ends_click)
        may_click_ = false;
}

void Pointer::release()
{
    const Path released = path_under_pointer();
    // Emptied before any handler runs, so later moves are not drags.
    const Path pressed = std::exchange(pressed_, {});
    bubble(released, {Kind::release, position_});
    // Pressed on one button of a panel and released on another, only the panel and its ancestors
    // are clicked.
    if (std::exchange(may_click_, false))
        bubble(filtered(released, pressed, true), {Kind::click, position_});
}

void Pointer::right_press()
{
    bubble(path_under_pointer(), {Kind::right_press, position_});
}

void Pointer::wheel(double notches)
{
    bubble(path_under_pointer(), {Kind::wheel, position_, notches});
}

Pointer::Path Pointer::path_under_pointer() const
{
    Path path;
    for (Node* node = &stage_.node_at(position_); node; node = node->parent())
        path.emplace_back(node);
    return path;
}

void Pointer::hover(const Path& path)
{
    // Stored before the events go out, so handlers that ask `over_control` get the new state.
    // Ancestors common to both paths hear neither event.
    const Path before = std::exchange(hovered_, path);
    bubble(filtered(before, path, false), {Kind::out, position_});
    bubble(filtered(path, before, false), {Kind::over, position_});
}

PointerEvent Pointer::bubble(const Path& path, PointerEvent event)
{
    for (auto step = path.begin(); step != path.end() && event.bubbles; ++step) {
        stage_.clock().run([&] {
            if (Node* node = step->get())
                node->react(event);
            // Looked up again, because `react` may have destroyed the node.
            if (const Node* node = step->get())
                if (const PointerHandler* handler = handler_for(*node, event.kind))
                    (*handler)(event);
        });
    }
    return event;
}

const PointerHandler* Pointer::handler_for(const Node& node, Kind kind)
{
    switch (kind) {
    case Kind::press:
        return &node.on_press;
    case Kind::release:
        return &node.on_release;
    case Kind::click:
        return &node.on_click;
    case Kind::right_press:
        return &node.on_right_press;
    case Kind::over:
        return &node.on_over;
    case Kind::out:
        return &node.on_out;
    // These two reach nodes only through `react`.
    case Kind::drag:
    case Kind::wheel:
        break;
    }
    return nullptr;
}

} // namespace quelmarin::stage
