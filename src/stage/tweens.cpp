/*
 * Moves a node's position, scale, rotation and opacity towards target values over time. A tween
 * waits out its delay, then begins: it displaces running tweens that share a property with it and
 * records where the node stands. From there a shared frame handler steps all begun tweens, while
 * each one's own timer ends it. Every removal goes through one function, which also ends zooming
 * and the frame handler.
 */
#include "stage/tweens.h"

#include <algorithm>
#include <cmath>

namespace quelmarin::stage {

namespace {

// Indexes the values of properties_of() and the targets listed in Tweens::start(), so all three
// must keep the same order.
enum Property : std::size_t { x, y, scale_x, scale_y, rotation, opacity };

auto properties_of(const Node& node)
{
    return std::array{node.x(), node.y(), node.scale_x(), node.scale_y(), node.rotation(), node.opacity()};
}

} // namespace

double eased(Ease ease, double t)
{
    switch (ease) {
    case Ease::quad_out:
        return t * (2 - t);
    case Ease::quad_in_out:
        // The halves meet at 0.5: t = 0.25 gives 0.125, and t = 0.75 gives 0.875.
        return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::quint_out:
        return 1 - std::pow(1 - t, 5);
    case Ease::linear:
        break;
    }
    return t;
}

void Tweens::start(Node& node, Duration length, TweenTo to)
{
    // The timer handlers keep a reference to this entry, so it must stay at its address while
    // others come and go.
    Tween& tween = tweens_.emplace_back(Tween{&node,
                                              length,
                                              to.ease,
                                              std::move(to.on_complete),
                                              {to.x, to.y, to.scale_x, to.scale_y, to.rotation, to.opacity},
                                              std::make_unique<Timer>(clock_)});
    if (to.delay > Duration::zero())
        tween.timer->start_once(to.delay, [this, &tween] { begin(tween); });
    else
        begin(tween);
}

void Tweens::cancel(const Node& node)
{
    // Leaves the node where it is, and the completion handlers do not run.
    drop_if([&](const Tween& tween) { return tween.node.get() == &node; });
}

void Tweens::cancel_all()
{
    drop_if([](const Tween&) { return true; });
}

void Tweens::begin(Tween& tween)
{
    Node* node = tween.node.get();
    if (!node) {
        drop_if([&](const Tween& other) { return &other == &tween; });
        return;
    }
    // A rival is dropped whole: a new move also stops the fade of a tween that moves and fades.
    // This tween is spared because it has not begun yet.
    drop_if([&](const Tween& other) {
        if (!other.begun || other.node.get() != node)
            return false;
        for (std::size_t property = 0; property < property_count; ++property)
            if (other.to[property] && tween.to[property])
                return true;
        return false;
    });

    tween.from = properties_of(*node);
    tween.begun = clock_.now();
    if (tween.to[scale_x] || tween.to[scale_y])
        node->set_zooming(true, QSizeF(tween.to[scale_x].value_or(node->scale_x()),
                                       tween.to[scale_y].value_or(node->scale_y())));
    // The end has an alarm of its own, so that it is on time also between two frames.
    tween.timer->start_once(tween.length, [this, &tween] { finish(tween); });
    // The drop above may have detached the stepper, when no other tween was running.
    stepper_.attach([this] { step(); });
}

void Tweens::finish(Tween& tween)
{
    apply(tween, 1);
    // Taken out before the drop destroys the tween, and called last, so that it may start or
    // cancel tweens.
    const Action on_complete = tween.node.get() ? std::move(tween.on_complete) : Action{};
    drop_if([&](const Tween& other) { return &other == &tween; });
    if (on_complete)
        on_complete();
}

void Tweens::step()
{
    for (const Tween& tween : tweens_) {
        if (!tween.begun)
            continue;
        // A length of zero counts as one tick, which avoids dividing by zero.
        const double t = static_cast<double>((clock_.now() - *tween.begun).count()) /
                         static_cast<double>(std::max(tween.length, Duration{1}).count());
        apply(tween, eased(tween.ease, std::min(t, 1.0)));
    }
}

void Tweens::apply(const Tween& tween, double progress)
{
    Node* node = tween.node.get();
    if (!node)
        return;
    // Starts from the current values, so that properties without a target keep what other tweens
    // gave them.
    auto values = properties_of(*node);
    for (std::size_t property = 0; property < property_count; ++property)
        if (const auto target = tween.to[property])
            values[property] = std::lerp(tween.from[property], *target, progress);
    node->set_position({values[x], values[y]});
    node->set_scale(values[scale_x], values[scale_y]);
    node->set_rotation(values[rotation]);
    node->set_opacity(values[opacity]);
}

void Tweens::drop_if(const std::function<bool(const Tween&)>& unwanted)
{
    tweens_.remove_if([&](const Tween& tween) {
        if (!unwanted(tween))
            return false;
        Node* node = tween.node.get();
        if (node && tween.begun && (tween.to[scale_x] || tween.to[scale_y]))
            node->set_zooming(false);
        return true;
    });
    // Tweens still waiting out their delay need no frames.
    if (std::ranges::none_of(tweens_, [](const Tween& tween) { return tween.begun.has_value(); }))
        stepper_.detach();
}

} // namespace quelmarin::stage
