#pragma once

#include "session/game_entry.h"

namespace quelmarin::session {

/// A game's button in the lobby: its centrepiece on its table, over its title. Centred on its position.
class GameTile final : public stage::Node {
public:
    enum class State {
        ready,   ///< Lights up under the pointer.
        chosen,  ///< Stays lit while its game loads,
        waiting, ///< and the others stand back.
    };

    /// `game` has a button, and outlives the tile.
    explicit GameTile(const GameEntry& game);

    const GameEntry& game() const { return game_; }
    const LobbyButton& button() const { return *game_.button; }
    void set_state(State state);

private:
    void react(stage::PointerEvent& event) override;
    void restyle();

    const GameEntry& game_;
    stage::Node& body_;
    stage::Node& glow_;
    State state_ = State::ready;
    bool hovered_ = false;
};

} // namespace quelmarin::session
