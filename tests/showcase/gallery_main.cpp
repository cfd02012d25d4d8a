#include "showcase/scenes.h"

#include <QDir>
#include <QGuiApplication>

/// Writes a picture of every screen into a folder.
int main(int argc, char** argv)
{
    using namespace quelmarin;

    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QString folder = QGuiApplication::arguments().value(1);
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        qCritical("usage: quelmarin-gallery FOLDER");
        return EXIT_FAILURE;
    }

    int taken = 0;
    const auto take = [&](support::Rig& rig, const QString& name) {
        rig.shot(QString("%1/%2-%3.png").arg(folder).arg(++taken, 2, 10, QChar('0')).arg(name));
    };

    support::Rig unanswered;
    take(unanswered, "start_up");
    support::Rig shell({.stand_in = true});
    take(shell, "login");
    shell.log_in();
    take(shell, "lobby");

    for (const showcase::Scene& scene : showcase::scenes()) {
        support::Rig rig({.stand_in = true});
        rig.enter_game(scene.game_code);
        showcase::place_stakes(rig, scene);
        rig.wait(scene.picture_after);
        take(rig, scene.name);
    }
}
