/*
 * Turns the command line into a plan, simulates it and prints the report, with an exit status that
 * tells a script whether there were findings. The plan's heartbeat guards the run: each beat sets
 * the process alarm anew. If the beats stop for too long, the alarm's signal ends the process, and
 * no report is printed.
 */
#include "simulation/simulation.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <unistd.h>

#include <iostream>

using namespace quelmarin;

namespace {

/// Real seconds without a step of simulated time, after which the run counts as hung.
constexpr unsigned hang_limit = 120;

simulation::Plan read_plan(const QGuiApplication& application)
{
    const QCommandLineOption seed("seed", "Seeds all that is random.", "N", "1");
    const QCommandLineOption hours("hours", "Simulates N hours.", "N", "0");
    const QCommandLineOption minutes("minutes", "Simulates N minutes. In any case, stakes once in each game.",
                                     "N", "0");
    const QCommandLineOption game("game", "Plays only the game with this code, as in G-20.", "CODE");
    const QCommandLineOption no_faults("no-faults", "Keeps the network sound, and expects no game to fail.");
    const QCommandLineOption trace("trace", "Prints all that happens.");
    QCommandLineParser parser;
    parser.setApplicationDescription("Plays every game at random, over a bad network, against the stand-in.");
    parser.addHelpOption();
    parser.addOptions({seed, hours, minutes, game, no_faults, trace});
    parser.process(application);

    // A negative, fractional or overflowing number is refused, so an hour and a half is 90
    // minutes, not 1.5 hours. showHelp ends the process.
    const auto number = [&](const QCommandLineOption& option) {
        bool is_number = false;
        const unsigned value = parser.value(option).toUInt(&is_number);
        if (!is_number)
            parser.showHelp(EXIT_FAILURE);
        return value;
    };
    // Hours and minutes add up: 1 and 30 give 90 minutes.
    simulation::Plan plan{.seed = number(seed),
                          .length = number(hours) * 1h + number(minutes) * 1min,
                          .game_code = parser.value(game),
                          .faults = !parser.isSet(no_faults),
                          .heartbeat = [] { alarm(hang_limit); }};
    // Each line is flushed, so that the trace is complete up to a crash or the alarm.
    if (parser.isSet(trace))
        plan.trace = [](const QString& line) { std::cout << line.toStdString() << std::endl; };
    return plan;
}

} // namespace

int main(int argc, char** argv)
{
    // Fonts and painting need an application object, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Reads the platform variable as it is built, so that must be set before.
    const QGuiApplication application(argc, argv);

    const simulation::Plan plan = read_plan(application);
    // Flushed before the run, so that even one that dies tells its seed.
    std::cout << "seed " << plan.seed << (plan.faults ? ", with faults" : ", without faults") << std::endl;
    // Arms the alarm before the simulation's own first beat, to cover its set-up too.
    plan.heartbeat();
    const simulation::Report report = simulation::simulate(plan);
    std::cout << text_of(report).toStdString() << std::flush;
    return report.findings.isEmpty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
