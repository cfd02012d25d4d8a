/*
 * Runs the event loop around one surface, then winds down in a fixed order.
 */
#include "platform/qt/system.h"

#include <QGuiApplication>
#include <QStandardPaths>

namespace quelmarin::platform::qt {
namespace {

constexpr std::chrono::seconds keyring_patience{2};

} // namespace

System::System(Clocked& program)
    : pump_(program), stores_(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)),
      keyring_(pump_, QCoreApplication::applicationName())
{
}

int System::run(Surface& surface, std::function<void()> on_close_request)
{
    window_.on_close_request = std::move(on_close_request);
    window_.set_surface(&surface);
    const int status = QGuiApplication::exec();

    // Events that hiding sets off no longer reach the surface, which the caller may destroy once
    // this returns.
    window_.set_surface(nullptr);
    window_.hide();
    keyring_.finish_writes(keyring_patience);
    return status;
}

} // namespace quelmarin::platform::qt
