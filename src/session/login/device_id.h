#pragma once

#include "platform/ports.h"

namespace quelmarin::session {

/// The id of this installation, which is made and stored on first use.
QString sfs_load_room_data(platform::LocalStores& stores, platform::Device& device);

} // namespace quelmarin::session
