#pragma once

#include "games/draw/view/centrepiece.h"

namespace quelmarin::games::draw {

/// A train of copper gears around a porthole. In a spin the figures roll past behind the glass, while
/// a light runs round the medallions in step with them.
class Clockwork final : public Centrepiece {
public:
    Clockwork(const Skin& skin, std::optional<int> last_result);

    /// For the lobby.
    static void draw_emblem(QPainter& painter, const Skin& skin);

private:
    struct Gear {
        stage::Node* node;
        double ratio; ///< Of its turning to the great gear's.
    };

    void begin_spin() override;
    void end_spin(std::optional<int> position) override;
    void turn_to(double travel) override;
    void add_gears();
    void roll_reel(double travel);
    void run_lights(double travel);

    stage::Node& shown_result_;
    stage::Clip& wheel_;
    std::array<stage::Node*, 2> reel_{};
    std::array<stage::Node*, 3> running_lights_{}; ///< The head, then its fading tail.
    std::vector<Gear> gears_;
};

} // namespace quelmarin::games::draw
