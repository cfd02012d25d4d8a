#pragma once

#include "standin/settings.h"

#include <QJsonObject>

#include <optional>

namespace quelmarin::standin {

inline constexpr auto configuration_endpoint = "apk_game_urls.php";
inline constexpr auto bet_post_endpoint = "index";
inline constexpr auto auth_header_name = "Authorization";

/// The granted reply to the configuration request. Each endpoint's path is "/" and its key.
QJsonObject directory(const Addresses& addresses);
/// The endpoint that a URL's path names, if any.
std::optional<QString> endpoint_at(const QString& path);

} // namespace quelmarin::standin
