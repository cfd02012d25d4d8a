#include "support/driver.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <iostream>

using namespace quelmarin;

namespace {

support::RigOptions read_options(const QGuiApplication& application)
{
    const QCommandLineOption stand_in("stand-in", "Lets the stand-in service answer, in process.");
    const QCommandLineOption seed("seed", "Seeds all that is random.", "N", "1");
    const QCommandLineOption data("data", "Keeps the local stores in DIR, not in memory.", "DIR");
    QCommandLineParser parser;
    parser.setApplicationDescription("Plays the client without a display, one JSON command to a line.");
    parser.addHelpOption();
    parser.addOptions({stand_in, seed, data});
    parser.process(application);

    support::RigOptions options{.stand_in = parser.isSet(stand_in),
                                .client = app::settings_from_environment(),
                                .data_folder = parser.value(data)};
    options.service.access_code = options.client.access_code;
    bool is_number = false;
    options.service.seed = parser.value(seed).toULongLong(&is_number);
    if (!is_number)
        parser.showHelp(EXIT_FAILURE);
    return options;
}

void say(const QByteArray& line)
{
    std::cout << line.toStdString() << std::endl;
}

} // namespace

int main(int argc, char** argv)
{
    // Fonts and painting need an application object, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);

    support::Driver driver(read_options(application));
    say(driver.answer_launch());
    for (std::string line; std::getline(std::cin, line);)
        say(driver.answer_line(QByteArray::fromStdString(line)));
}
