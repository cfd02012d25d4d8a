/*
 * Lays out a Report as text: a table of figures with a row for each key and a closing row of sums,
 * a second table for faults if some were counted, then the digest and the findings. One helper
 * builds both tables from a list of columns, each pairing a heading with a function that reads its
 * number.
 */
#include "simulation/report.h"

#include <algorithm>

namespace quelmarin::simulation {

namespace {

struct Column {
    QString heading;
    std::function<qint64(const Figures&)> value;
};

QString table(const Report& report, const std::vector<Column>& columns)
{
    // A longer name is not cut; it pushes the cells of its row to the right.
    constexpr int name_width = 6;
    const auto row = [&](const QString& name, const auto& cell_of) {
        QString line = name.leftJustified(name_width);
        // "wins" gets 5 + 2 = 7 places, "seconds" 7 + 2 = 9.
        for (const Column& column : columns)
            line += cell_of(column).rightJustified(std::max<qsizetype>(column.heading.size(), 5) + 2);
        return line + '\n';
    };

    QString text = row({}, [](const Column& column) { return column.heading; });
    for (const auto& game : report.figures)
        text +=
            row(game.first, [&](const Column& column) { return QString::number(column.value(game.second)); });
    return text + row("all", [&](const Column& column) {
               qint64 sum = 0;
               for (const auto& [name, figures] : report.figures)
                   sum += column.value(figures);
               return QString::number(sum);
           });
}

} // namespace

QString text_of(const Report& report)
{
    // Fractions are dropped per row, before summing: two games of 1.6 s show 1 each, and 2 under
    // "all".
    QString text = table(report, {{"seconds", [](const Figures& figures) { return figures.time / 1s; }},
                                  {"visits", &Figures::visits},
                                  {"gestures", &Figures::gestures},
                                  {"rounds", &Figures::rounds},
                                  {"stakes", &Figures::stakes},
                                  {"wins", &Figures::wins},
                                  {"broken off", &Figures::broken_off},
                                  {"rest checks", &Figures::rest_checks},
                                  {"lobby checks", &Figures::lobby_checks},
                                  {"frames", &Figures::frames}});

    std::vector<Column> faults;
    // The index is captured by value, as the column's function runs only after this loop has
    // ended.
    for (std::size_t fault = 0; fault < fault_names.size(); ++fault)
        faults.push_back(
            {fault_names[fault], [fault](const Figures& figures) { return figures.faults[fault]; }});
    if (std::ranges::any_of(report.figures,
                            [](const auto& game) { return game.second.faults != Figures{}.faults; }))
        text += '\n' + table(report, faults);

    // Zeros pad the digest to 16 hex digits, so 255 ends in "00ff".
    text += QString("\ndigest %1, %2 findings\n")
                .arg(report.digest, 16, 16, QChar('0'))
                .arg(report.findings.size());
    for (const QString& finding : report.findings)
        text += finding + '\n';
    return text;
}

} // namespace quelmarin::simulation
