/*
 * Steps a clip through its frames: jumps and clock steps both end in arrive_at(). Before the clip
 * enters a stage there is no stepper, so play() only sets a flag that entered_stage() acts on.
 */
#include "stage/clip.h"

#include "stage/stage.h"

#include <algorithm>

namespace quelmarin::stage {

void Clip::set_pose(Pose pose)
{
    pose_ = std::move(pose);
    if (pose_)
        pose_(frame_);
}

void Clip::play()
{
    playing_ = true;
    follow_clock();
}

void Clip::stop()
{
    playing_ = false;
    follow_clock();
}

void Clip::goto_and_play(int frame)
{
    // Set before arriving, so that a script on the frame can still call stop() and have the last
    // word.
    play();
    arrive_at(frame);
}

void Clip::goto_and_stop(int frame)
{
    stop();
    arrive_at(frame);
}

void Clip::entered_stage()
{
    stepper_.emplace(stage()->clock());
    follow_clock();
}

int Clip::frame_of(const QString& label) const
{
    Q_ASSERT_X(labels_.contains(label), "Clip", qPrintable(label));
    const auto found = labels_.find(label);
    return found == labels_.end() ? frame_ : found->second;
}

void Clip::arrive_at(int frame)
{
    frame = std::clamp(frame, 1, frame_count_);
    // Arriving at the current frame runs neither pose nor script.
    if (std::exchange(frame_, frame) == frame)
        return;
    if (pose_)
        pose_(frame);
    // Last and on a copy, because a script may remove the clip.
    if (const auto found = scripts_.find(frame); found != scripts_.end())
        if (const Action script = found->second)
            script();
}

void Clip::follow_clock()
{
    if (!stepper_)
        return;
    // With three frames, 3 % 3 + 1 gives 1 again.
    if (playing_ && frame_count_ > 1)
        stepper_->attach([this] { arrive_at(frame_ % frame_count_ + 1); });
    else
        stepper_->detach();
}

} // namespace quelmarin::stage
