#pragma once

#include "net/requests.h"

namespace quelmarin::games {

/// Why a socket game or an instant game cannot go on.
enum class Failure {
    expired,    ///< The session has ended.
    refused,    ///< For any other reason.
    unreadable, ///< The reply is no JSON object, or lacks what the game needs.
    network,
};

using OnFailure = std::function<void(Failure)>;

/// What is wrong with a reply that could not be used.
inline Failure failure_of(const net::Reply& reply)
{
    if (reply.granted() || reply.unreadable())
        return Failure::unreadable;
    return reply.expired() ? Failure::expired : Failure::refused;
}

/// Most games answer these with the login screen, and the others with an overlay.
constexpr bool ends_session(Failure failure)
{
    return failure == Failure::expired || failure == Failure::unreadable;
}

} // namespace quelmarin::games
