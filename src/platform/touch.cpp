/*
 * Runs a small state machine over the fingers on the screen. The first finger starts a hold, and
 * its press goes out when the timer, a drag or a lift ends that; a second finger during the hold
 * gives a right press instead, and the gesture is spent. The last lift or a cancel returns to
 * idle.
 */
#include "platform/touch.h"

#include <QLineF>

namespace quelmarin::platform {
namespace {

/// How far, in stage points, a resting finger may wobble before it counts as dragging.
constexpr double wobble = 12;

} // namespace

void TouchPointer::finger_down(int finger, QPointF position)
{
    fingers_.insert(finger);
    if (state_ == State::idle) {
        state_ = State::holding;
        first_finger_ = finger;
        origin_ = position;
        surface_.pointer_move(position);
    } else if (state_ == State::holding) {
        state_ = State::spent;
        surface_.pointer_right_press();
    }
}

void TouchPointer::finger_move(int finger, QPointF position)
{
    if (finger != first_finger_)
        return;
    // The press still lands at the origin, since the pointer moves only afterwards.
    if (QLineF(origin_, position).length() > wobble)
        end_hold();
    if (state_ == State::pressed)
        surface_.pointer_move(position);
}

void TouchPointer::finger_up(int finger)
{
    if (fingers_.erase(finger) == 0)
        return;
    // A quick tap lifts before the timer fires, so its press goes out here, ahead of the release.
    end_hold();
    if (state_ == State::pressed && finger == first_finger_) {
        state_ = State::spent;
        surface_.pointer_release();
    }
    if (fingers_.empty()) {
        state_ = State::idle;
        surface_.pointer_leave();
    }
}

void TouchPointer::cancel()
{
    // Leaving first keeps the release from counting as a click.
    surface_.pointer_leave();
    if (state_ == State::pressed)
        surface_.pointer_release();
    state_ = State::idle;
    fingers_.clear();
}

void TouchPointer::end_hold()
{
    if (state_ != State::holding)
        return;
    state_ = State::pressed;
    surface_.pointer_press();
}

} // namespace quelmarin::platform
