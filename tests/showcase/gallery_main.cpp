/*
 * Plays through the start-up, the login, the lobby and every scene off screen, takes a numbered
 * picture of each, then tiles all but the first on one JPEG sheet. main settles the platform and
 * the folder, then hands take_pictures a callback that keeps a snapshot for the sheet and asks the
 * rig for a PNG. The order of those calls sets both the file numbers and the cells, and the
 * start-up has to come first because main drops the first picture.
 */
#include "showcase/scenes.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>

namespace {

QImage contact_sheet(const std::vector<QImage>& pictures)
{
    constexpr int columns = 3;
    constexpr QSize cell{546, 307};
    constexpr int gap = 6;
    // Rounds up, so that a partly filled row still gets its height: 18 pictures give (18 + 2) / 3
    // = 6 rows, and 19 give 7.
    const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
    QImage sheet(columns * (cell.width() + gap) + gap, rows * (cell.height() + gap) + gap,
                 QImage::Format_RGB32);
    sheet.fill(Qt::black);
    QPainter painter(&sheet);
    // Fills row by row: index 4 is column 1 of row 1, so its corner is at x = 6 + 552 = 558, y = 6
    // + 313 = 319.
    for (int index = 0; index < std::ssize(pictures); ++index)
        painter.drawImage(gap + index % columns * (cell.width() + gap),
                          gap + index / columns * (cell.height() + gap),
                          pictures[index].scaled(cell, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // The painter has to let go of the sheet before the image is returned.
    painter.end();
    return sheet;
}

/// The folder that the pictures go to. Anything else on the command line is refused.
QString read_folder(const QGuiApplication& application)
{
    const QCommandLineOption folder("folder", "Writes the pictures and the sheet into DIR.", "DIR");
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Takes a picture of every screen, and puts all that follow the start-up on one sheet.");
    parser.addHelpOption();
    parser.addOption(folder);
    // Ends the process itself on --help or an unknown option, as showHelp does below, so only a
    // non-empty folder is ever returned.
    parser.process(application);
    if (!parser.positionalArguments().isEmpty()) {
        qCritical("unknown argument %s", qPrintable(parser.positionalArguments().front()));
        parser.showHelp(EXIT_FAILURE);
    }
    if (parser.value(folder).isEmpty()) {
        qCritical("no folder given: say where the pictures go with --folder DIR");
        parser.showHelp(EXIT_FAILURE);
    }
    return parser.value(folder);
}

/// The start-up, the login, the lobby and every scene, in turn.
void take_pictures(const std::function<void(quelmarin::support::Rig&, const QString&)>& take)
{
    using namespace quelmarin;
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

} // namespace

/// Writes a picture of every screen into a folder, and all that follow the start-up on one sheet.
int main(int argc, char** argv)
{
    using namespace quelmarin;

    // Qt picks its platform plugin while the application is constructed, so this has to come
    // first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QString folder = read_folder(application);
    if (!QDir().mkpath(folder)) {
        qCritical("cannot make the folder %s", qPrintable(folder));
        return EXIT_FAILURE;
    }

    std::vector<QImage> taken;
    const auto take = [&](support::Rig& rig, const QString& name) {
        // Stored first, because the new size numbers the file: the first picture is
        // 01-start_up.png.
        taken.push_back(rig.stage().snapshot(stage::area));
        rig.shot(QString("%1/%2-%3.png").arg(folder).arg(taken.size(), 2, 10, QChar('0')).arg(name));
    };
    try {
        take_pictures(take);
    } catch (const support::Misuse& misuse) {
        qCritical("cannot take the pictures: %s", misuse.what());
        return EXIT_FAILURE;
    }
    taken.erase(taken.begin());
    const QString sheet = folder + "/sheet.jpg";
    if (!contact_sheet(taken).save(sheet, nullptr, 80)) {
        qCritical("cannot write the sheet %s", qPrintable(sheet));
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
