#pragma once

#include "platform/ports.h"

namespace quelmarin::platform {

inline constexpr qsizetype max_reply_size = qsizetype{16} * 1024 * 1024;

/// Only http and https URLs are requested or opened.
bool is_web_url(const QString& url);
/// False if the name is no HTTP token or the value holds a control character.
bool is_valid_header(const Header& header);
bool may_be_sent(const HttpRequest& request);

} // namespace quelmarin::platform
