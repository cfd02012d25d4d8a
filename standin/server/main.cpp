/*
 * Reads the settings, starts the server, prints its base URL and runs the event loop. A flag wins
 * over its environment variable, which wins over the built-in default. Unusable settings or a
 * failed start end the program with a failure code before the URL is printed.
 */
#include "server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTextStream>

#include <cmath>

namespace {

using quelmarin::standin::Settings;

/// A flag whose default comes from the environment, or failing that is `fallback`.
QCommandLineOption setting(const QString& name, const QString& meaning, const char* variable,
                           const QString& fallback)
{
    // The environment value becomes the option's default, so parser.value returns it whenever the
    // flag is absent.
    return {name, QStringLiteral("%1 Also read from %2.").arg(meaning, variable), "value",
            qEnvironmentVariable(variable, fallback)};
}

std::optional<Settings> read_settings(QCommandLineParser& parser, const QCoreApplication& application)
{
    Settings settings;
    // Only the first account can be changed from outside, and the default settings must contain
    // one.
    auto& account = settings.accounts.front();
    const auto player =
        setting("player", "The practice account's name.", "QUELMARIN_STANDIN_PLAYER", account.player);
    const auto password =
        setting("password", "Its password.", "QUELMARIN_STANDIN_PASSWORD", account.password);
    const auto balance =
        setting("balance", "Its points.", "QUELMARIN_STANDIN_BALANCE", QString::number(account.balance));
    const auto access_code =
        setting("access-code", "What a client must present.", "QUELMARIN_ACCESS_CODE", settings.access_code);
    // Without a flag or variable each run gets a fresh 64-bit seed, so its results differ from the
    // last run's.
    const auto seed = setting("seed", "Makes the results repeatable.", "QUELMARIN_STANDIN_SEED",
                              QString::number(QRandomGenerator::system()->generate64()));

    parser.addOptions({player, password, balance, access_code, seed});
    // This ends the program itself on an unknown option or a request for help, so all options must
    // be added by now, including those that main adds.
    parser.process(application);

    bool balance_read = false;
    bool seed_read = false;
    account.player = parser.value(player);
    account.password = parser.value(password);
    account.balance = parser.value(balance).toDouble(&balance_read);
    settings.access_code = parser.value(access_code);
    settings.seed = parser.value(seed).toULongLong(&seed_read);
    settings.start = QDateTime::currentDateTime();
    if (!seed_read || !balance_read || !std::isfinite(account.balance) || account.balance < 0)
        return std::nullopt;
    return settings;
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("A stand-in game service on free loopback ports. Prints its base URL.");
    parser.addHelpOption();
    const QCommandLineOption trace("trace", "Prints a line for each request and socket message.");
    parser.addOption(trace);

    const auto settings = read_settings(parser, application);
    if (!settings) {
        qCritical("The balance must be a number and the seed a whole one, neither below zero.");
        return EXIT_FAILURE;
    }
    const auto server = quelmarin::standin::Server::start(*settings);
    if (!server) {
        qCritical("Could not listen on the loopback address.");
        return EXIT_FAILURE;
    }
    // Qt::endl flushes, so a program reading the output through a pipe gets the URL at once.
    const auto print = [](const QString& line) { QTextStream(stdout) << line << Qt::endl; };
    print(server->base_url());
    // Requests are handled only once the event loop runs, so setting the trace here still catches
    // the first one.
    if (parser.isSet(trace))
        server->trace = print;
    return QCoreApplication::exec();
}
