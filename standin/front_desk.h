#pragma once

#include "standin/house.h"

namespace quelmarin::standin {

/// Serves all that comes before and after a game: configuration, login, keep-alive, player data,
/// password change and logout.
void open_front_desk(House& house, const QString& access_code, const Addresses& addresses);

/// The granted reply to a player data request.
QJsonObject player_data(const Account& account);

} // namespace quelmarin::standin
