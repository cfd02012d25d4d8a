#pragma once

#include "platform/program.h"

#include <set>

namespace quelmarin::platform {

/// Turns fingers into a pointer: one finger is the left button, a two-finger tap the right one.
/// Two fingers never land at the same instant, so the first one's press is held back for a moment.
class TouchPointer {
public:
    static constexpr std::chrono::milliseconds hold_time{100};

    explicit TouchPointer(Surface& surface) : surface_(surface) {}

    void finger_down(int finger, QPointF position);
    void finger_move(int finger, QPointF position);
    void finger_up(int finger);
    /// The system took the gesture over.
    void cancel();

    bool holding() const { return state_ == State::holding; }
    /// Lets a held press through. To be called `hold_time` after `holding()` became true.
    void end_hold();

private:
    enum class State { idle, holding, pressed, spent };

    Surface& surface_;
    State state_ = State::idle;
    std::set<int> fingers_;
    int first_finger_ = 0;
    QPointF origin_;
};

} // namespace quelmarin::platform
