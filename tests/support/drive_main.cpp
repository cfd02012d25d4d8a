/*
 * Runs the driver as a console program: options and environment variables set up the rig, then
 * each line of standard input is a command and each answer is a line on standard output. The
 * answer to the launch comes first, unasked, so there is one more answer than there are commands.
 * The program ends with its input.
 */
#include "support/driver.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <iostream>

using namespace quelmarin;

namespace {

// Does not return if the options are wrong: process and showHelp end the program themselves.
support::RigOptions read_options(const QGuiApplication& application)
{
    const QCommandLineOption stand_in("stand-in", "Lets the stand-in service answer, in process.");
    const QCommandLineOption seed("seed", "Seeds all that is random.", "N", "1");
    const QCommandLineOption data("data", "Keeps the local stores in DIR, not in memory.", "DIR");
    const QCommandLineOption silence_limit(
        "silence-limit",
        "Fails a request whose outcome has not come after S seconds, as the client's own "
        "network does. By default a request waits for as long as it takes.",
        "S");
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Plays the client without a display, one JSON command to a line. The stand-in's practice account "
        "is read from QUELMARIN_STANDIN_PLAYER, QUELMARIN_STANDIN_PASSWORD and QUELMARIN_STANDIN_BALANCE.");
    parser.addHelpOption();
    parser.addOptions({stand_in, seed, data, silence_limit});
    parser.process(application);

    support::RigOptions options{.stand_in = parser.isSet(stand_in),
                                .client = app::settings_from_environment(),
                                .data_folder = parser.value(data)};
    // The service has to expect the very code that the client will send, or it would refuse the
    // directory.
    options.service.access_code = options.client.access_code;
    // The practice account, as the stand-in server reads it.
    standin::AccountSettings& account = options.service.accounts.front();
    // An unset variable keeps the default, but one that is set to nothing gives an empty text.
    account.player = qEnvironmentVariable("QUELMARIN_STANDIN_PLAYER", account.player);
    account.password = qEnvironmentVariable("QUELMARIN_STANDIN_PASSWORD", account.password);
    bool is_balance = false;
    const double balance = qEnvironmentVariable("QUELMARIN_STANDIN_BALANCE").toDouble(&is_balance);
    // A missing or unreadable balance leaves the default in place, whereas a bad seed or silence
    // limit ends the program.
    if (is_balance)
        account.balance = balance;
    bool is_number = false;
    options.service.seed = parser.value(seed).toULongLong(&is_number);
    if (!is_number)
        parser.showHelp(EXIT_FAILURE);
    if (parser.isSet(silence_limit)) {
        const double seconds = parser.value(silence_limit).toDouble(&is_number);
        if (!is_number || !(seconds > 0))
            parser.showHelp(EXIT_FAILURE);
        options.silence_limit =
            std::chrono::duration_cast<stage::Duration>(std::chrono::duration<double>(seconds));
    }
    return options;
}

void say(const QByteArray& line)
{
    // endl also flushes, so a script at the other end of a pipe gets the answer before it has to
    // send its next command.
    std::cout << line.toStdString() << std::endl;
}

} // namespace

int main(int argc, char** argv)
{
    // Fonts and painting need an application object, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen while this object is built, so the variable must be set before
    // it.
    const QGuiApplication application(argc, argv);

    support::Driver driver(read_options(application));
    say(driver.answer_launch());
    for (std::string line; std::getline(std::cin, line);)
        say(driver.answer_line(QByteArray::fromStdString(line)));
}
