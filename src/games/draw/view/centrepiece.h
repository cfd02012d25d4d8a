#pragma once

#include "games/draw/skin.h"
#include "games/draw/spin_motion.h"
#include "stage/clip.h"
#include "stage/text.h"

namespace quelmarin::games::draw {

/// What spins at the end of a draw, centred on its position. Between draws it shows the last result.
class Centrepiece : public stage::Node {
public:
    /// Tells the coming or running spin where to stop: on no position if there is none.
    void aim_at(std::optional<int> position);
    void spin();
    void land_on(std::optional<int> position);
    /// Ends the celebration that landing began.
    virtual void rest() {}

protected:
    explicit Centrepiece(const Skin& skin) : skin_(skin) { set_pointer_transparent(true); }

    /// Adds the plate that names the result, and makes the spin follow the frames of `wheel`.
    void assemble(stage::Clip& wheel, double plate_y);
    /// Stands still on a result, without celebrating it.
    void stand_on(int position);
    /// Stands where a spin starts, and names no result.
    void stand_blank();

    virtual void begin_spin() = 0;
    /// Lights up nothing without a position.
    virtual void end_spin(std::optional<int> position) = 0;
    virtual void turn_to(double travel) = 0;

    const Skin& skin() const { return skin_; }

private:
    const Skin& skin_;
    SpinMotion motion_;
    stage::Node* plate_ = nullptr;
    stage::TextField* result_name_ = nullptr;
};

} // namespace quelmarin::games::draw
