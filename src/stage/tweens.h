#pragma once

#include "stage/node.h"
#include "stage/timers.h"

#include <array>
#include <list>

namespace quelmarin::stage {

enum class Ease { linear, quad_out, quad_in_out, quint_out };

/// The share of the way done after the share `t` of the time.
double eased(Ease ease, double t);

/// Where a tween ends. What is left out is left alone.
struct TweenTo {
    std::optional<double> x, y, scale_x, scale_y;
    std::optional<double> rotation; ///< A target beyond -180..180 turns through the whole difference.
    std::optional<double> opacity;
    Ease ease = Ease::quad_out;
    Duration delay{};
    Action on_complete;
};

/// Moves nodes over time, from wherever they are when the tween's delay has passed.
class Tweens {
public:
    explicit Tweens(Clock& clock) : clock_(clock), stepper_(clock) {}

    /// When it begins, it replaces the node's running tweens that move any of the same properties.
    void start(Node& node, Duration length, TweenTo to);
    /// A cancelled tween leaves its node where it stands and does not complete.
    void cancel(const Node& node);
    void cancel_all();

private:
    static constexpr std::size_t property_count = 6;

    struct Tween {
        NodeRef node;
        Duration length;
        Ease ease;
        Action on_complete;
        std::array<std::optional<double>, property_count> to;
        std::unique_ptr<Timer> timer;
        std::array<double, property_count> from{};
        std::optional<Duration> begun;
    };

    void begin(Tween& tween);
    void finish(Tween& tween);
    void step();
    static void apply(const Tween& tween, double progress);
    void drop_if(const std::function<bool(const Tween&)>& unwanted);

    Clock& clock_;
    FrameHandler stepper_;
    std::list<Tween> tweens_;
};

} // namespace quelmarin::stage
