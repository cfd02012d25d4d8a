#pragma once

#include "session/service_directory.h"
#include "session/start_up/start_up_view.h"
#include "session/visit.h"

namespace quelmarin::session {

/// Fetches the service directory, once. Both of its exits go without a logout: there is no session yet.
class StartUpScreen final : public Screen {
public:
    StartUpScreen(Visit& visit, const ConfigEndpoint& endpoint);

private:
    void load_room_vars(const ConfigEndpoint& endpoint);
    void completed_sfs_gameurls(const net::Reply& reply);

    Visit& visit_;
    StartUpView view_;
};

} // namespace quelmarin::session
