#pragma once

#include "stage/node.h"
#include "stage/timers.h"

#include <map>

namespace quelmarin::stage {

/// A node with numbered frames, counted from 1. It stands on frame 1 until told otherwise; playing,
/// it moves on once per frame and starts over after the last.
class Clip : public Node {
public:
    /// Arranges the clip for a frame: sets its art, moves its children.
    using Pose = std::function<void(int frame)>;

    explicit Clip(int frame_count = 1) : frame_count_(frame_count) {}

    /// Applied at once, and on every later change of frame.
    void set_pose(Pose pose);
    void set_label(const QString& label, int frame) { labels_[label] = frame; }
    /// Runs whenever the clip arrives at `frame`, by playing or by a jump.
    void set_script(int frame, Action script) { scripts_[frame] = std::move(script); }

    void play();
    void stop();
    /// A frame out of range counts as the nearest one that the clip has.
    void goto_and_play(int frame);
    void goto_and_stop(int frame);
    void goto_and_play(const QString& label) { goto_and_play(frame_of(label)); }
    void goto_and_stop(const QString& label) { goto_and_stop(frame_of(label)); }

    int frame() const { return frame_; }
    int frame_count() const { return frame_count_; }
    bool playing() const { return playing_; }

protected:
    void entered_stage() override;

private:
    int frame_of(const QString& label) const;
    void arrive_at(int frame);
    void follow_clock();

    int frame_count_;
    int frame_ = 1;
    bool playing_ = false;
    Pose pose_;
    std::map<QString, int> labels_;
    std::map<int, Action> scripts_;
    std::optional<FrameHandler> stepper_;
};

} // namespace quelmarin::stage
