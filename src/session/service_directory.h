#pragma once

#include "net/requests.h"
#include "session/global.h"

namespace quelmarin::session {

/// Where the directory is fetched.
struct ConfigEndpoint {
    QString base; ///< Scheme and host.
    QString access_code;
};

/// Nothing unless the reply grants it. A key that is missing leaves its text empty and its port NaN.
std::optional<ServiceDirectory> read_service_directory(const net::Reply& reply);

} // namespace quelmarin::session
