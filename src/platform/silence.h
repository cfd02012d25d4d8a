#pragma once

#include <chrono>

namespace quelmarin::platform {

/// A request fails once nothing has been sent or received for so long: a server that stays silent
/// longer is taken to be gone, and the game then does what it does on a failed request.
inline constexpr std::chrono::seconds request_silence_limit{30};

} // namespace quelmarin::platform
