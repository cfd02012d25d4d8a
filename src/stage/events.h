#pragma once

#include "platform/program.h"

#include <QPointF>

#include <concepts>
#include <functional>

namespace quelmarin::stage {

class Node;
using platform::Key;

struct PointerEvent {
    enum class Kind {
        press,
        release,
        click, ///< To the innermost node that holds both the press and the release.
        right_press,
        over, ///< To every node that the pointer has come into, with its descendants as one area.
        out,
        drag, ///< To the pressed node, wherever the pointer moves while the button is down.
        wheel,
    };

    Kind kind;
    QPointF position; ///< On the stage.
    double notches = 0;
    bool bubbles = true;     ///< Clear it to keep the event from the node's ancestors.
    bool ends_click = false; ///< Set it on a press or a drag to keep the release from being a click.
};

struct KeyEvent {
    Key key;
    bool cancelled = false; ///< Set it to keep the focused field and the platform from acting.
};

/// The one handler of one event of one node. Assigning attaches it, so attaching it again changes
/// nothing; assigning `nullptr` detaches it, which it may do itself. It may ignore the event.
template <class Event>
class Handler {
public:
    Handler() = default;
    Handler(std::nullptr_t) {}
    template <std::invocable<Event&> Function>
    Handler(Function function) : function_(std::move(function))
    {
    }
    template <std::invocable<> Function>
    Handler(Function function) : function_([function = std::move(function)](Event&) { function(); })
    {
    }

    explicit operator bool() const { return static_cast<bool>(function_); }

    void operator()(Event& event) const
    {
        // On a copy, because the handler may replace itself or remove its node.
        if (const auto function = function_)
            function(event);
    }

private:
    std::function<void(Event&)> function_;
};

using PointerHandler = Handler<PointerEvent>;

} // namespace quelmarin::stage
