/*
 * Asks the server for the player's balance and stores it, with the play count, in the shared
 * session record. Requests are numbered so that replies arriving out of order cannot put an older
 * balance back.
 */
#include "games/socket_round/port_init.h"

namespace quelmarin::games {

void port_init(session::Visit& visit, const BalanceRequest& request, stage::Action on_refreshed,
               OnFailure on_failure)
{
    net::Form form{{"game_code", request.game_code}};
    if (request.names_action)
        form.emplace_back("action", "serverdata");

    // If requests 1 and 2 go out and 2 is granted first, a granted reply to 1 finds 1 < 2, changes
    // nothing and does not call `on_refreshed`.
    const int sent = ++visit.sfs_global.balance_requests_sent;
    const auto on_reply = [&record = visit.sfs_global, sent, strict = request.strict_expiry, on_refreshed,
                           on_failure](const net::Reply& reply) {
        const auto balance = reply["balance"].number();
        const auto play_count = reply["play_count"].whole();
        if (!reply.granted() || !balance || !play_count) {
            const bool doubted = strict && reply.expired() && reply.verdict() != net::Verdict::refused;
            on_failure(doubted ? Failure::refused : failure_of(reply));
            return;
        }
        // A reply overtaken by a newer one brings an old balance and the last round's play count.
        if (sent < record.balance_request_heard)
            return;
        record.balance_request_heard = sent;
        record.player_credit = *balance;
        record.game_count = *play_count;
        // Set before the callback, so that a `BettingReadiness` asked there already counts the
        // balance as received.
        record.sfs_backend_received = true;
        on_refreshed();
    };
    visit.post(visit.sfs_global.sfs_port_init, form, on_reply,
               [on_failure](net::NetError) { on_failure(Failure::network); });
}

} // namespace quelmarin::games
