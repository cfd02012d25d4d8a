#pragma once

#include "games/failure.h"
#include "session/visit.h"

namespace quelmarin::games {

/// How a socket game asks for its balance.
struct BalanceRequest {
    QString game_code;
    /// Sends `action` "serverdata" too.
    bool names_action = false;
    /// Believes "expired" only when `success` is the boolean false; otherwise it is a plain refusal.
    bool strict_expiry = false;
};

/// The balance refresh of the socket games. When `on_refreshed` runs, the session record holds the
/// server's balance and play count, and its `sfs_backend_received` is set. A failure changes nothing.
void port_init(session::Visit& visit, const BalanceRequest& request, stage::Action on_refreshed,
               OnFailure on_failure);

} // namespace quelmarin::games
