#include "app/client.h"
#include "platform/qt/system.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    using namespace quelmarin;

    // The stage scales itself. A fractional factor of Qt's could leave the last row of pixels out.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
    const QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("quelmarin");
    QGuiApplication::setApplicationDisplayName("Quelmarin");

    stage::Clock clock;
    platform::qt::System system(clock);
    app::Client client(clock, system.ports(), app::settings_from_environment());
    return system.run(client.stage(), [&] { client.close_requested(); });
}
