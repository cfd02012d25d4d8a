/*
 * Holds the sound symbols that the client's sources name against the recipes of the stage, by
 * asking for the length of each.
 */
#include "stage/sounds.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <set>

namespace quelmarin {
namespace {

/// Every symbol that the client's sources spell out in a `Sound`.
std::set<std::string> symbols_in_the_sources()
{
    // Matches Sound{"x"}, Sound name{"x"} and Sound name = {"x"}; a symbol that reaches a Sound
    // through a variable is not found.
    const QRegularExpression named(R"re(\bSound(?: \w+)?(?: = )?\{"(\w+)"\})re");
    std::set<std::string> symbols;
    QDirIterator files(QUELMARIN_SOURCES, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QString source = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch& match : named.globalMatch(source))
            symbols.insert(match.captured(1).toStdString());
    }
    return symbols;
}

TEST(Sounds, EverySymbolThatTheClientNamesHasARecipe)
{
    std::set<std::string> symbols = symbols_in_the_sources();
    // A known symbol proves that the scan found something; an empty set would pass the loop below
    // unchecked.
    ASSERT_TRUE(symbols.contains("bet_sound"));
    // The numbered symbols are added here, so they are checked even where no source spells them
    // out.
    for (int number = 0; number <= 36; ++number)
        symbols.insert("am_snd_" + std::to_string(number));

    for (const std::string& symbol : symbols)
        EXPECT_GT(stage::length_of({symbol.c_str()}), 50ms) << symbol;
}

TEST(Sounds, ThoseThatPaceAGameLastOneToThreeSeconds)
{
    for (const char* symbol : {"sfx_result", "sfx_youwin", "ab_youwinsn"}) {
        EXPECT_GE(stage::length_of({symbol}), 1s) << symbol;
        EXPECT_LE(stage::length_of({symbol}), 3s) << symbol;
    }
}

} // namespace
} // namespace quelmarin
