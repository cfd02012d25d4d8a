#pragma once

#include "platform/qt/file_stores.h"
#include "platform/qt/http_client.h"
#include "platform/qt/keyring.h"
#include "platform/qt/speaker.h"
#include "platform/qt/system_device.h"
#include "platform/qt/tcp_client.h"

namespace quelmarin::platform::qt {

/// The real world, with an adapter behind every port. Needs a named QGuiApplication.
class System {
public:
    explicit System(Clocked& program);

    Ports ports() { return {http_, tcp_, speaker_, stores_, keyring_, device_}; }

    /// Shows `surface` and runs until the program exits. Returns the exit status.
    int run(Surface& surface, std::function<void()> on_close_request);

private:
    Pump pump_;
    Window window_{pump_};
    HttpClient http_{pump_};
    TcpClient tcp_{pump_};
    Speaker speaker_;
    FileStores stores_;
    Keyring keyring_;
    SystemDevice device_{window_};
};

} // namespace quelmarin::platform::qt
