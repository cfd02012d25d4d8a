#pragma once

#include "session/game_entry.h"
#include "session/shell.h"
#include "stage/text.h"

#include <span>

namespace quelmarin::session {

/// The step from the lobby to a running game: one load request, whose reply primes the session record.
class GameLauncher {
public:
    /// `on_failed` runs when a load has ended so that the player may choose again.
    GameLauncher(Visit& visit, Shell& shell, std::span<const GameEntry> games, stage::TextField& message_line,
                 stage::Action on_failed);

    void sfs_load_game(const GameEntry& game);
    /// From a load until it has failed. A reply that neither opens a game nor refuses does not end it.
    bool loading() const { return loading_; }

private:
    void sfs_complete_game_load(const GameEntry& asked, const net::Reply& reply);
    const GameEntry* echoed_game(const GameEntry& asked, const net::Reply& reply) const;
    void open(const GameEntry& game, const net::Json& reply);
    void fail(const QString& message);

    Visit& visit_;
    Shell& shell_;
    std::span<const GameEntry> games_;
    stage::TextField& message_line_;
    stage::Action on_failed_;
    bool loading_ = false;
};

} // namespace quelmarin::session
