#include "platform/qt/system_device.h"

#include "platform/web.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QRandomGenerator>
#include <QUrl>

namespace quelmarin::platform::qt {

std::uint64_t SystemDevice::random_seed()
{
    return QRandomGenerator::system()->generate64();
}

void SystemDevice::keep_awake()
{
    auto inhibit =
        QDBusMessage::createMethodCall("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                                       "org.freedesktop.ScreenSaver", "Inhibit");
    inhibit << QCoreApplication::applicationName() << QStringLiteral("A game is running");
    // Reaching the bus can block. The answer is not needed: the inhibition ends with the connection.
    bus_errands_.start([inhibit] { QDBusConnection::sessionBus().send(inhibit); });
}

void SystemDevice::show_hand_pointer(bool hand)
{
    window_.setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void SystemDevice::open_in_browser(const QString& url)
{
    if (is_web_url(url))
        QDesktopServices::openUrl(QUrl(url));
}

void SystemDevice::exit()
{
    // Not `quit`, which asks the window first; and queued, in case the event loop has yet to start.
    QTimer::singleShot(0, &window_, [] { QCoreApplication::exit(); });
}

} // namespace quelmarin::platform::qt
