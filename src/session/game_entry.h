#pragma once

#include "net/json.h"
#include "session/visit.h"

#include <QColor>

namespace quelmarin::session {

/// The endpoint that loads a game.
enum class LoadRequest { game_start, smart_init, take_start };

/// How a game looks on its lobby tile.
struct Emblem {
    QColor table; ///< The lit centre of its table.
    /// Paints its centrepiece into `stage::centred(200, 200)`.
    std::function<void(QPainter&)> draw;
};

/// What a game gives the shell.
struct GameModule {
    Emblem emblem;
    /// Reads what is the game's own in a granted load reply, such as `coupon_details` and the range of
    /// `last_win_number`, and changes nothing. Returns the maker of the screen, which runs after the
    /// launcher has primed the session record, or an empty one if the reply cannot be used.
    std::function<ScreenMaker(const net::Json& reply)> read_load;
};

/// A list of the load reply and the field of the session record that it primes.
struct HistoryKey {
    const char* key;
    net::History global::*field;
};

struct LobbyButton {
    QString name;
    int game_list_index = 0;
    QString title;
};

/// One row of the table of games, which is in lobby order.
struct GameEntry {
    QString code;
    int screen = 0;
    LoadRequest request = LoadRequest::smart_init;
    QString loading_text;
    std::optional<LobbyButton> button;
    std::vector<HistoryKey> histories;
    bool reads_last_bonus = false;
    GameModule module;
};

} // namespace quelmarin::session
