#pragma once

#include "games/draw/view/centrepiece.h"

namespace quelmarin::games::draw {

/// A wheel of fortune with a figure on each segment. Its hub shows the one under the pointer.
class PrizeWheel final : public Centrepiece {
public:
    PrizeWheel(const Skin& skin, std::optional<int> last_result);

    /// For the lobby.
    static void draw_emblem(QPainter& painter, const Skin& skin);

    void rest() override;

private:
    void begin_spin() override;
    void end_spin(std::optional<int> position) override;
    void turn_to(double travel) override;
    stage::Clip& add_wheel();
    void add_arrow();

    stage::Clip& wheel_;
    stage::Clip& lights_;
    stage::Node* hub_token_ = nullptr;
    stage::Clip* arrow_ = nullptr;
    stage::Node* flapper_ = nullptr;
};

} // namespace quelmarin::games::draw
