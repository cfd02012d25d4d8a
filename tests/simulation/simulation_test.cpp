#include "app/screen_table.h"
#include "simulation/simulation.h"
#include "simulation/stake_audit.h"
#include "support/printing.h"

#include <gtest/gtest.h>

namespace quelmarin::simulation {
namespace {

TEST(Simulation, ASeedReplaysItsRunExactly)
{
    const auto run = [](std::uint64_t seed) { return simulate({.seed = seed, .length = 20min}); };
    const Report first = run(7);

    EXPECT_EQ(first.findings.join('\n'), "");
    for (const session::GameEntry& game : app::screen_table())
        EXPECT_TRUE(first.figures.contains(game.code)) << game.code.toStdString() << " is not simulated";
    EXPECT_EQ(text_of(run(7)), text_of(first));
    EXPECT_NE(run(8).digest, first.digest);
}

TEST(StakeAudit, PassesOnlyWhatThePlayerPlacedAndOnlyOnce)
{
    StakeAudit audit;
    const auto passes = [&](double total) { return !audit.objection_to({total, total}); };
    audit.follow(100, false);

    audit.follow(90, true);
    EXPECT_TRUE(passes(10));
    EXPECT_FALSE(passes(10)) << "sent twice";

    audit.follow(70, false);
    EXPECT_FALSE(passes(20)) << "placed by the game";

    audit.follow(40, true);
    audit.follow(70, true);
    EXPECT_FALSE(passes(30)) << "taken back";

    audit.follow(65, true);
    audit.limit_to(0);
    EXPECT_FALSE(passes(5)) << "swept off the board";

    audit.allow_repeats(1);
    EXPECT_TRUE(passes(5));
    EXPECT_FALSE(passes(5)) << "beyond the series";
}

} // namespace
} // namespace quelmarin::simulation
