/*
 * Checks name lookup and finger aiming on small trees of nodes built by hand under the stage's
 * root. A node added later covers the earlier ones, which is how the tests take a target away.
 * Where the middle is free the exact point is compared; elsewhere can_be_hit sends the found point
 * back through the stage's own hit test.
 */
#include "support/probe.h"

#include "support/fake_ports.h"
#include "support/printing.h"

#include <gtest/gtest.h>

namespace quelmarin::support {
namespace {

using stage::Node;

class Probe : public testing::Test {
protected:
    static Node& box(Node& parent, const QString& name, const QRectF& area)
    {
        Node& node = parent.add(name);
        node.set_hit_area(area);
        return node;
    }

    bool can_be_hit(Node& node)
    {
        const auto point = touch_point(stage, node);
        return point && &stage.node_at(*point) == &node;
    }

    stage::Clock clock;
    FakePorts ports{clock};
    stage::Stage stage{clock, ports.device};
    Node& root = stage.root();
};

TEST_F(Probe, EachStepFindsTheNearestDescendant)
{
    Node& panel = root.add("group").add("panel");
    Node& deep = panel.add("frame").add("close");
    Node& near = root.add("bar").add("close");

    // One close lies two levels down, in the bar, the other four levels down, so the bare name
    // picks the bar's.
    EXPECT_EQ(find_node(root, "close"), &near);
    EXPECT_EQ(find_node(root, "panel.close"), &deep);
    // The bar holds no panel, and a panel does not count as its own descendant.
    for (const char* path : {"", "bar.panel", "panel.panel", "panel."})
        EXPECT_EQ(find_node(root, path), nullptr) << path;
}

TEST_F(Probe, AimsAtTheMiddleAndElseAtWhatIsLeft)
{
    Node& group = root.add("group", {100, 50});
    Node& button = box(group, "button", {0, 0, 200, 100});
    EXPECT_EQ(touch_point(stage, button), QPointF(200, 100));
    EXPECT_EQ(touch_point(stage, group), QPointF(200, 100));

    // The button spans x 100 to 300 on the stage, so this leaves a strip 2 wide at its right edge.
    box(root, "cover", {0, 0, 298, 768});
    EXPECT_TRUE(can_be_hit(button));

    // Odd-even filling turns the two circles into a band 2 wide with an empty middle.
    QPainterPath ring;
    ring.addEllipse(QPointF(800, 400), 300, 300);
    ring.addEllipse(QPointF(800, 400), 298, 298);
    Node& rim = root.add("rim");
    rim.set_hit_area(ring);
    EXPECT_TRUE(can_be_hit(rim));
}

TEST_F(Probe, FindsNoPointOnWhatIsCoveredHiddenOrOffTheStage)
{
    Node& covered = box(root, "covered", {10, 10, 50, 50});
    box(root, "cover", {0, 0, 100, 100});
    Node& hidden = box(root.add("group"), "hidden", {200, 0, 50, 50});
    hidden.parent()->hide();
    Node& outside = box(root, "outside", {-80, 300, 50, 50});

    for (Node* node : {&covered, &hidden, &outside})
        EXPECT_EQ(touch_point(stage, *node), std::nullopt) << node->name().toStdString();
}

} // namespace
} // namespace quelmarin::support
