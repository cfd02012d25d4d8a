/*
 * Checks the decisions about kept backdrops, each a picture of what is painted before one node,
 * its stop. The fixture builds a small tree and two maps, and its lambdas read those maps whenever
 * the backdrops ask where a node paints or zooms. Tests keep backdrops, hand in rects or changes,
 * and look at what is served, spoilt, planned or let go. Frame numbers are plain arguments, so a
 * test moves time on by passing a larger one.
 */
#include "stage/backdrops.h"

#include "support/printing.h"

#include <gmock/gmock.h>

#include <map>

namespace quelmarin::stage {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

/// Backdrops over a small tree whose paint lies where the test says, with no pixels painted.
class Decisions : public testing::Test {
protected:
    // `under` is already the first child of `screen`, from its member initialiser, so painting
    // runs under, low, wheel, over.
    Decisions()
    {
        under.add("low");
        screen.add("wheel");
        screen.add("over");
    }

    // A name that is neither `screen` nor one of its children gives `low`, and so would a misspelt
    // one.
    Node& node(const char* name)
    {
        if (QLatin1String(name) == "screen")
            return screen;
        for (const auto& child : screen.children())
            if (child->name() == QLatin1String(name))
                return *child;
        return *under.children().front();
    }

    /// A token in place of the pixels, which the decisions never look at.
    static QImage token() { return QImage(1, 1, QImage::Format_RGB32); }

    void keep(const char* stop, QRect rect, int frame = 0,
              int screen_area = screen_rect.width() * screen_rect.height())
    {
        backdrops.keep({&node(stop), rect}, token(), frame, screen_area);
    }

    std::vector<std::pair<QString, QRect>> kept() const
    {
        // The order is the one the backdrops hold, which need not be the order of keeping.
        std::vector<std::pair<QString, QRect>> all;
        for (const Backdrop& backdrop : backdrops.kept())
            all.emplace_back(backdrop.stop.get()->name(), backdrop.rect);
        return all;
    }

    static constexpr QRect screen_rect{0, 0, 1366, 768};
    // The tree comes before the references into it, and the maps before the backdrops that read
    // them, since members are built in this order.
    Node root;
    Node& screen = root.add("screen");
    Node& under = screen.add("under");
    // A node without an entry here paints the whole screen; one without an entry in `zoom` is not
    // zooming.
    std::map<const Node*, QRect> paint;
    std::map<const Node*, QRect> zoom;
    Backdrops backdrops{{[this](const Node& at) { return paint.contains(&at) ? paint[&at] : screen_rect; },
                         [this](const Node& at) -> std::optional<QRect> {
                             return zoom.contains(&at) ? std::optional(zoom[&at]) : std::nullopt;
                         }}};
};

// Splitting turns on how much of the damage an earlier rect covers. In the second case the wheel
// is 90000 of 96000, about 94%, and comes out whole beside a strip of 300 by 20. In the mostly new
// case it is 90000 of 150000, 60%, and the damage stays in one piece.
TEST_F(Decisions, ADamagedRectIsSplitWhereTheFrameBeforePaintedMostOfIt)
{
    const QRect wheel(100, 100, 300, 300);
    struct Case {
        const char* name;
        QRect rect;
        std::vector<QRect> before;
        std::vector<QRect> expected;
    };
    // Pieces are matched in order: the earlier rect, then the rest above, below, left and right.
    // With changes around it they add up to 90000 + 1600 + 1600 + 3000 + 3000, exactly 320 by 310.
    const Case cases[] = {
        {"as before", wheel, {wheel}, {wheel}},
        {"with a change beside it", {100, 100, 300, 320}, {wheel}, {wheel, {100, 400, 300, 20}}},
        {"with changes around it",
         {90, 95, 320, 310},
         {{0, 0, 20, 20}, wheel},
         {wheel, {90, 95, 320, 5}, {90, 400, 320, 5}, {90, 100, 10, 300}, {400, 100, 10, 300}}},
        {"mostly new", {100, 100, 300, 500}, {wheel}, {{100, 100, 300, 500}}},
        {"before, too small to keep", {100, 100, 100, 110}, {{100, 100, 100, 100}}, {{100, 100, 100, 110}}},
        {"nothing before", wheel, {}, {wheel}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::vector<QRect> rects;
        backdrops.split_at_last_frame(test.rect, test.before, rects);
        EXPECT_THAT(rects, ElementsAreArray(test.expected));
    }

    keep("wheel", {0, 0, 600, 600});
    std::vector<QRect> rects;
    backdrops.split_at_last_frame({100, 100, 300, 320}, std::vector{wheel}, rects);
    EXPECT_THAT(rects, ElementsAreArray({QRect(100, 100, 300, 320)})) << "a kept backdrop holds it all";
}

// A backdrop serves a rect that lies wholly inside it, and among several the later stop leaves
// less to paint on top.
TEST_F(Decisions, TheBackdropWhoseStopComesLastServes)
{
    keep("under", {0, 0, 800, 600}, 1);
    keep("wheel", {100, 100, 400, 400}, 2);
    struct Case {
        const char* name;
        QRect rect;
        const char* expected; ///< Its stop, if one serves.
    };
    const Case cases[] = {
        {"within both", {150, 150, 100, 100}, "wheel"},
        {"within the earlier only", {50, 50, 100, 100}, "under"},
        {"within neither", {700, 500, 200, 200}, nullptr},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const Backdrop* serving = backdrops.serving(test.rect, 5);
        EXPECT_EQ(serving ? serving->stop.get() : nullptr, test.expected ? &node(test.expected) : nullptr);
    }

    // One whose stop is not reached would leave out all that comes after it.
    paint[&node("wheel")] = {600, 600, 10, 10};
    EXPECT_EQ(backdrops.serving({150, 150, 100, 100}, 6)->stop.get(), &under);
    // Cleared so that hiding is the one reason left to pass the wheel over.
    paint.clear();
    node("wheel").hide();
    EXPECT_EQ(backdrops.serving({150, 150, 100, 100}, 7)->stop.get(), &under);
    node("wheel").show();
    EXPECT_EQ(backdrops.serving({150, 150, 100, 100}, 8)->stop.get(), &node("wheel"));
    // Serving stamps the frame: `under` was used at 6 and 7, the wheel's at 8.
    EXPECT_EQ(backdrops.kept()[0].used, 7) << "noted as drawn";
    EXPECT_EQ(backdrops.kept()[1].used, 8);
}

// Each case starts with one backdrop, kept at frame 0. A change matters if its node paints before
// the stop, and then just where it overlaps the backdrop; one of the order, or of a node holding
// the stop, ends it even at 10 by 10.
TEST_F(Decisions, AChangeBeneathTheStopSpoilsABackdropThereOrAllOver)
{
    struct Case {
        const char* name;
        std::vector<Change> changes;
        int frame;
        std::vector<QRect> to_repair; ///< Unless it is let go.
        bool let_go;
    };
    Node& low = node("low");
    Node& over = node("over");
    // The backdrop covers 120000, a quarter of which is 30000: a change of 400 by 80 covers 32000
    // and ends it, while the two small ones cover 12500 and are listed for repair. The change
    // starting at 350 is cut at the backdrop's edge, from 100 wide to 50.
    const Case cases[] = {
        {"above the stop", {{&over, {10, 10, 50, 50}, false}}, 3, {}, false},
        {"beneath, outside it", {{&low, {500, 500, 50, 50}, false}}, 3, {}, false},
        {"beneath, small", {{&low, {350, 10, 100, 50}, false}}, 3, {{350, 10, 50, 50}}, false},
        {"beneath, twice",
         {{&low, {0, 0, 100, 100}, false}, {&under, {200, 200, 50, 50}, false}},
         3,
         {{0, 0, 100, 100}, {200, 200, 50, 50}},
         false},
        {"beneath, over a quarter of it", {{&low, {0, 0, 400, 80}, false}}, 3, {}, true},
        {"of the order", {{&over, {10, 10, 10, 10}, true}}, 3, {}, true},
        {"of what holds the stop", {{&screen, {10, 10, 10, 10}, false}}, 3, {}, true},
        {"none, but idle", {}, 9, {}, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        backdrops.clear();
        keep("wheel", {0, 0, 400, 300});
        backdrops.forget_spoilt(test.changes, test.frame);
        if (test.let_go) {
            EXPECT_THAT(backdrops.kept(), IsEmpty());
            continue;
        }
        ASSERT_EQ(backdrops.kept().size(), 1U);
        EXPECT_THAT(backdrops.kept()[0].to_repair, ElementsAreArray(test.to_repair));
        EXPECT_EQ(backdrops.any_to_repair(), !test.to_repair.empty());
    }

    backdrops.clear();
    keep("wheel", {0, 0, 400, 300});
    const std::vector<Change> small{{&low, {10, 10, 20, 20}, false}};
    backdrops.forget_spoilt(small, 3);
    int asked = 0;
    // Stands in for the repainting: it empties the list itself and returns true to keep the
    // backdrop.
    backdrops.repair([&](Backdrop& backdrop) {
        ++asked;
        backdrop.to_repair.clear();
        return true;
    });
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(backdrops.kept().size(), 1U);
    backdrops.forget_spoilt(small, 4);
    backdrops.repair([](Backdrop&) { return false; });
    EXPECT_THAT(backdrops.kept(), IsEmpty()) << "one that cannot be repaired is let go";
}

// The stop is the changed node that paints first, not the one listed first: the wheel leads the
// list in two cases, and `low` is still chosen.
TEST_F(Decisions, ABackdropIsKeptBeneathTheFirstNodeThatChanges)
{
    const QRect rect(100, 100, 300, 300);
    Node& wheel = node("wheel");
    Node& low = node("low");
    struct Case {
        const char* name;
        std::vector<Change> changes;
        std::vector<QRect> before;
        std::optional<QRect> expected; ///< Beneath `low`.
    };
    const Case cases[] = {
        {"painted as the frame before", {{&wheel, rect, false}, {&low, rect, false}}, {rect}, rect},
        {"a change elsewhere", {{&wheel, {0, 0, 10, 10}, false}, {&low, rect, false}}, {rect}, rect},
        {"first painted now", {{&low, rect, false}}, {}, std::nullopt},
        {"where the order changed", {{&low, rect, false}, {&wheel, rect, true}}, {rect}, std::nullopt},
        {"nothing changed there", {{&low, {0, 0, 10, 10}, false}}, {rect}, std::nullopt},
        {"too small to keep", {{&low, {100, 100, 50, 50}, false}}, {{100, 100, 50, 50}}, std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const QRect at = test.before.empty() ? rect : test.before.front();
        const auto plan = backdrops.plan(at, nullptr, test.changes, test.before, 20);
        EXPECT_EQ(plan ? std::optional(plan->rect) : std::nullopt, test.expected);
        if (plan) {
            EXPECT_EQ(plan->stop, &low);
        }
    }

    // With a backdrop already serving, a plan is made if that one stops before the changed node,
    // and none if it stops after it.
    const std::vector<Change> moves{{&wheel, rect, false}};
    const std::vector<QRect> before{rect};
    keep("under", {0, 0, 800, 600});
    EXPECT_TRUE(backdrops.plan(rect, &backdrops.kept()[0], moves, before, 20))
        << "one that stops earlier serves";
    keep("over", {0, 0, 800, 600});
    EXPECT_FALSE(backdrops.plan(rect, &backdrops.kept()[1], moves, before, 20));
    paint[&wheel] = {600, 600, 10, 10};
    EXPECT_FALSE(backdrops.plan(rect, nullptr, moves, before, 20)) << "its stop paints elsewhere";
}

// No earlier rect is given, so the zoom alone earns the plan, which takes the zoom's 500 by 500
// and not the damaged 300 by 300. Frame 27 is seven after the plan at 20 and refused; 28 is eight
// after and allowed, so a refusal does not start the wait anew.
TEST_F(Decisions, BeneathAZoomWhatItWillCoverIsPaintedApartOnce)
{
    const QRect rect(100, 100, 300, 300);
    Node& wheel = node("wheel");
    const std::vector<Change> grows{{&wheel, rect, false}};
    zoom[&wheel] = {50, 50, 500, 500};
    const auto plan = backdrops.plan(rect, nullptr, grows, {}, 20);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->stop, &wheel);
    EXPECT_EQ(plan->rect, QRect(50, 50, 500, 500));
    EXPECT_FALSE(backdrops.plan(rect, nullptr, grows, {}, 27)) << "not again so soon";
    EXPECT_TRUE(backdrops.plan(rect, nullptr, grows, {}, 28));
    zoom.clear();
    // Twelve frames after the last plan the wait is over, so the missing zoom is what refuses it.
    EXPECT_FALSE(backdrops.plan(rect, nullptr, grows, {}, 40)) << "not zooming";
}

TEST_F(Decisions, KeepingOneLetsGoOfThoseStoppingLaterBeneathItAndTheLeastUsed)
{
    keep("under", {0, 0, 400, 400}, 1);
    keep("wheel", {200, 200, 400, 400}, 2);
    keep("over", {1000, 0, 300, 300}, 3);
    EXPECT_THAT(kept(), ElementsAreArray({std::pair<QString, QRect>{"wheel", {200, 200, 400, 400}},
                                          {"under", {0, 0, 400, 400}},
                                          {"over", {1000, 0, 300, 300}}}))
        << "the one that stops earlier stays, for when a change between the stops spoils the other";
    // This overlaps the wheel's backdrop from 500 to 600 across and 200 to 300 down. The other
    // `under` ends at 400 and stays: one stop may have several backdrops.
    keep("under", {500, 100, 200, 200}, 4);
    EXPECT_THAT(kept(), ElementsAreArray({std::pair<QString, QRect>{"over", {1000, 0, 300, 300}},
                                          {"under", {0, 0, 400, 400}},
                                          {"under", {500, 100, 200, 200}}}))
        << "the wheel's stops later, and spoils first";

    // Two screens of 300 by 300 hold the newest and one more of these.
    keep("over", {0, 500, 300, 300}, 5, 300 * 300);
    // The room is 2 x 90000 = 180000. The newest and frame 4's take 90000 + 40000; frame 3's 90000
    // would make 220000, so it goes, as does frame 1's.
    EXPECT_THAT(kept(), ElementsAreArray({std::pair<QString, QRect>{"under", {500, 100, 200, 200}},
                                          {"over", {0, 500, 300, 300}}}));
}

} // namespace
} // namespace quelmarin::stage
