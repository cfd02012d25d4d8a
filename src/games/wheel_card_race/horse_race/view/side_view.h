#pragma once

#include "games/wheel_card_race/horse_race/view/figures.h"
#include "games/wheel_card_race/horse_race/view/racecourse.h"

namespace quelmarin::games::wheel_card_race::horse_race {

/// A horse in its lane. Its `x` is its place along the track.
class Horse : public stage::Clip {
public:
    enum class Tag { plain = 1, staked, leader };

    explicit Horse(int index);

    void paint_ahead();
    /// Back in its stall, standing.
    void reset();
    void gallop();
    void halt();
    void set_tag(Tag tag) { pointer_->goto_and_stop(static_cast<int>(tag)); }

private:
    stage::Clip* horseColor_ = nullptr; ///< The running clip of its own variant.
    stage::Clip* color_ = nullptr;
    stage::Clip* pointer_ = nullptr;
};

/// The frames of the race clip.
namespace timeline {
inline constexpr int run_up = 2;
inline constexpr int result_check = 80;
inline constexpr int go = 81;
inline constexpr int gates_open = 96;
inline constexpr int off = 107;
inline constexpr int winbg = 116;
inline constexpr int finish = 144;
inline constexpr int last = 225;
} // namespace timeline

/// The race clip. Its frames pan to the gate, open it, and bring the finish line up to the winner;
/// in between it waits while the horses run their legs and the camera travels beside them.
class SideView : public stage::Clip {
public:
    explicit SideView(stage::Clock& clock);

    Horse& horse(int index) { return *horses_[index]; }
    void paint_ahead();

private:
    void pose(int frame);
    void travel();
    void place_camera();

    Racecourse& course_;
    stage::Node& finishLine_;
    stage::Node& field_;
    std::vector<Horse*> horses_;
    std::vector<stage::Node*> stalls_;
    stage::Node& start_sign_;
    stage::Node& flash_;

    double look_ahead_ = 0;
    double travelled_ = 0;
    double speed_ = 0;
    stage::FrameHandler camera_;
};

} // namespace quelmarin::games::wheel_card_race::horse_race
