/*
 * Renders small scenes and checks their pixels, the area reported as changed and how often a
 * picture's draw function runs, then checks how text is fitted to its boxes. Many of the painting
 * tests compare a frame painted from its changes with a full repaint, forced by hiding a screen,
 * rendering, and showing it again. The stage keeps pictures and backdrops from frame to frame, so
 * the number and order of frames before a check decide what is being tested. The text tests need
 * no stage: they measure drawn text with `ink_of` and read its line breaks from `fitted_lines`.
 */
#include "bare_stage.h"

#include "stage/text.h"
#include "stage/tweens.h"
#include "support/pixels.h"

#include <chrono>
#include <functional>
#include <random>

namespace quelmarin::stage {
namespace {

using Painting = BareStage;
constexpr QSize full = platform::stage_size;

/// How far a frame painted from its changes may lie from a full repaint. The filter of a turned
/// picture rounds a little differently from one clip to the next, and Qt's more than the stage's own.
int rounding()
{
    return filter_path() == FilterPath::qt ? 6 : 3;
}

/// How far the next frame, painted from the changes alone, lies from a full repaint of `screen`.
int off_full_repaint(Stage& stage, Node& screen, QSize pixels)
{
    // Copied in full, since the renders below go on to change the stage's picture. They also renew
    // what the stage had kept, so callers render some plain frames between two checks. Only what
    // lies under `screen` is repainted by hiding and showing it; a node outside it would go
    // unchecked.
    const QImage patched = stage.render(pixels).image.copy();
    screen.hide();
    stage.render(pixels);
    screen.show();
    return support::largest_difference(patched, stage.render(pixels).image);
}

TEST_F(Painting, OnlyWhatChangedIsPaintedAndEachPictureIsDrawnOnce)
{
    int drawn = 0;
    Node& chip = root.add("chip", {100, 100}, Art{centred(20, 20), [&](QPainter&) { ++drawn; }});
    Node& hidden = root.add("hidden");
    Node& inside = hidden.add("inside", {}, square(10));
    hidden.hide();
    stage.render(full);

    // Neither call may count as a change: the first sets the position the chip already has, the
    // second moves a node whose parent is hidden.
    chip.set_position({100, 100});
    inside.set_x(5);
    EXPECT_FALSE(stage.needs_painting());
    EXPECT_TRUE(stage.render(full).changed.isEmpty());

    // Centred on (100, 100), the chip covers 90 to 110, and after the move 100 to 120 across. The
    // changed area must hold both places, 30 by 20 from (90, 90), with at most 5 pixels to spare
    // on each side. One drawing has to serve for both.
    chip.set_x(110);
    EXPECT_TRUE(stage.needs_painting());
    const QRect changed = stage.render(full).changed.boundingRect();
    EXPECT_TRUE(changed.contains(QRect(90, 90, 30, 20)));
    EXPECT_TRUE(QRect(85, 85, 40, 30).contains(changed));
    EXPECT_EQ(drawn, 1);
}

TEST_F(Painting, RepaintingTheChangesGivesThePictureOfAFullRepaint)
{
    constexpr QSize pixels{480, 216};
    // The fixed seed makes a failing step come up again on the next run. An added or dropped call
    // of `below` shifts all the random choices after it.
    std::mt19937 random(7);
    const auto below = [&](std::size_t limit) { return static_cast<int>(random() % limit); };
    const auto place = [&] { return QPointF(below(600) - 50, below(350) - 50); };
    const auto picture = [&] { return square(40 + below(400), QColor::fromRgb(random()), below(2) == 0); };
    Node& screen = root.add("screen");
    std::vector<NodeRef> nodes{&screen};

    for (int step = 0; step < 1500; ++step) {
        // Removing a node takes its children along, so a reference kept here may have gone null
        // since the last step. `screen` is never removed, so the list is never empty and `below`
        // never divides by zero.
        std::erase_if(nodes, [](const NodeRef& node) { return !node.get(); });
        Node& node = *nodes[below(nodes.size())].get();
        // The screen only ever gets children, because the list and the comparison below both rely
        // on it. For the other nodes, two draws in eleven add a child and one removes the node, so
        // the tree can build up several levels.
        switch (&node == &screen ? 0 : below(11)) {
        case 0:
        case 1:
            nodes.emplace_back(&node.add("node", place(), picture()));
            break;
        case 2:
            node.set_position(place());
            break;
        case 3:
            node.set_visible(!node.visible());
            break;
        case 4:
            node.set_opacity(below(3) * 0.5);
            break;
        case 5:
            node.set_art(picture());
            break;
        case 6:
            node.bring_to_front();
            break;
        case 7:
            node.set_scale(0.5 + below(3) * 0.5);
            break;
        case 8:
            node.set_clip_box(QRectF(0, 0, below(500), below(500)));
            break;
        case 9:
            // One draw in eight turns the node. The others set the angle it already has, which
            // leaves the picture as it is, so upright pictures stay common among the turned ones.
            node.set_rotation(below(8) == 0 ? below(360) : node.rotation());
            break;
        default:
            node.parent()->remove(node);
            break;
        }
        // Two steps in three go on without a frame, so one frame often has to take in several
        // changes at once, such as a node that is moved, then hidden, then removed.
        if (below(3) != 0)
            continue;
        const QImage patched = stage.render(pixels).image.copy();
        screen.hide();
        stage.render(pixels);
        screen.show();
        ASSERT_LE(support::largest_difference(patched, stage.render(pixels).image), rounding())
            << "step " << step;
    }
}

TEST_F(Painting, WhatIsKeptBeneathAMovingPictureChangesWithIt)
{
    constexpr QSize pixels{480, 270};
    std::mt19937 random(11);
    const auto below = [&](std::size_t limit) { return static_cast<int>(random() % limit); };
    const auto picture = [&] { return square(30 + below(200), QColor::fromRgb(random()), below(2) == 0); };
    // The blue bar shows the angle; a plain disc would look the same however far it is turned.
    const auto disc = [](QPainter& painter) {
        painter.setBrush(Qt::yellow);
        painter.drawEllipse(QPointF(), 90, 90);
        painter.fillRect(QRectF(-5, -90, 10, 60), Qt::blue);
    };
    Node& screen = root.add("screen");
    Node& under = screen.add("under");
    Node& wheel = screen.add("wheel", {240, 135}, Art{centred(200, 200), disc});
    Node& over = screen.add("over");
    std::vector<NodeRef> still;
    for (int count = 0; count < 8; ++count) {
        // Counts 3 and 7 go over the wheel, the other six beneath it. What lies beneath can be
        // kept from frame to frame, while what lies above has to be painted on top of the turned
        // wheel again.
        Node& parent = count % 4 == 3 ? over : under;
        still.emplace_back(&parent.add("still", QPointF(below(400), below(220)), picture()));
    }

    for (int step = 0; step < 600; ++step) {
        wheel.set_rotation(step * 7.0);
        std::erase_if(still, [](const NodeRef& node) { return !node.get(); });
        Node& node = *still[below(still.size())].get();
        // Only draws 0 to 7 of 20 touch a picture or the wheel's scale. On the other steps the
        // wheel just turns, which gives the stage time to keep what lies beneath it.
        switch (below(20)) {
        case 0:
            node.set_position(QPointF(below(400), below(220)));
            break;
        case 1:
            node.set_visible(!node.visible());
            break;
        case 2:
            node.set_art(picture());
            break;
        case 3:
            node.bring_to_front();
            break;
        case 4:
            node.set_opacity(below(3) * 0.5);
            break;
        case 5:
            // At least three pictures are left, so the pick above always has one to choose from
            // and never divides by zero.
            if (still.size() > 3)
                node.parent()->remove(node);
            break;
        case 6:
            still.emplace_back(
                &(below(2) == 0 ? under : over).add("still", QPointF(below(400), below(220)), picture()));
            break;
        case 7:
            wheel.set_scale(1 + below(3) * 0.25);
            break;
        default:
            break;
        }
        // Steps 5, 11, 17 and so on are checked. A check repaints the whole screen, and the five
        // plain frames between two checks let the stage keep something beneath the wheel again,
        // without which the comparison would show little.
        if (step % 6 != 5) {
            stage.render(pixels);
            continue;
        }
        ASSERT_LE(off_full_repaint(stage, screen, pixels), rounding()) << "step " << step;
    }
}

TEST_F(Painting, AMaskThatChangesRepaintsItsNodeBeneathAMovingPicture)
{
    Node& masked = root.add("masked", {100, 100}, square(100, Qt::red));
    // Large, but with its paint far from the masked node.
    const auto dot = [](QPainter& painter) { painter.fillRect(QRectF(280, 280, 10, 10), Qt::blue); };
    Node& wheel = root.add("wheel", {50, 50}, Art{QRectF(0, 0, 300, 300), dot});
    Node& holder = root.add("holder", {100, 100});
    auto& letter = holder.add<TextField>("letter", {}, QRectF(0, 0, 100, 100),
                                         TextStyle{.size = 80, .face = Face::bold}, "I");
    masked.set_mask(letter);
    int frame = 0;
    // Each look shifts the wheel between x 50 and 51 and renders a frame, so the stage sees a
    // picture that moves without pause. The wheel's box covers the masked square, which ends at
    // 200, but its paint starts only at 330.
    const auto at = [&](QPoint pixel) {
        wheel.set_x(50 + ++frame % 2);
        return stage.render(full).image.pixelColor(pixel);
    };
    while (frame < 4)
        EXPECT_EQ(at({150, 150}), QColor(Qt::red));
    // The stem of the "I" covers the middle of the box, where the "O" has its hole. The pixel must
    // turn from red to black although nothing was set on the masked node itself.
    letter.set_text("O");
    EXPECT_EQ(at({150, 150}), QColor(Qt::black));

    // Holds the leftmost pure red pixel of the row, at the left side of the "O". A null point
    // stands for none found yet; a hit cannot be mistaken for it, as x starts at 100.
    QPoint red;
    for (int x = 100; x < 200 && red.isNull(); ++x)
        if (at({x, 150}) == QColor(Qt::red))
            red = {x, 150};
    ASSERT_FALSE(red.isNull());
    // The letter is moved only through its parent. The pixel found now gets what the mask had 20
    // further left, which is outside the letter.
    holder.set_x(120);
    EXPECT_EQ(at(red), QColor(Qt::black)) << "when the mask moves with its parent";
}

TEST_F(Painting, WhatIsKeptBeneathAZoomChangesWithIt)
{
    root.add("cloth", {}, square(600, Qt::red, true));
    Node& patch = root.add("patch", {300, 300}, square(40, Qt::green));
    // Large, but with its paint far from the patch.
    const auto dot = [](QPainter& painter) {
        painter.fillRect(QRectF(0, 0, 5, 5), Qt::white);
        painter.fillRect(QRectF(145, 145, 5, 5), Qt::white);
    };
    Node& group = root.add("group", {100, 100});
    group.decorate({QRectF(0, 0, 150, 150), dot});
    // For ten frames the group shifts to and fro by a pixel, so the zoom starts from a group that
    // the stage has already seen moving.
    for (int frame = 0; frame < 10; ++frame) {
        group.set_x(100 + frame % 2);
        stage.render(full);
    }
    Tweens tweens(clock);
    tweens.start(group, 1s, {.scale_x = 4, .scale_y = 4});
    for (int frame = 0; frame <= frame_rate; ++frame) {
        // The patch turns blue before the frame is rendered, so frame 5 has to show it already.
        // The group's box, which grows from 150 to 600 wide, passes over the patch during the
        // zoom, and a copy of what lay beneath taken earlier would still be green.
        if (frame == 5)
            patch.set_art(square(40, Qt::blue));
        clock.advance(frame_length);
        const QImage& image = stage.render(full).image;
        ASSERT_EQ(image.pixelColor(320, 320), QColor(frame < 5 ? Qt::green : Qt::blue)) << frame;
        ASSERT_EQ(image.pixelColor(500, 500), QColor(Qt::red)) << frame;
    }
}

TEST_F(Painting, ATurningRingKeepsAllItsPaint)
{
    const auto draw_ring = [](QPainter& painter) {
        painter.setPen(QPen(Qt::white, 20));
        painter.drawEllipse(QPointF(), 190, 190);
    };
    root.add("ring", {400, 400}, Art{centred(400, 400), draw_ring}).set_rotation(33);
    const QImage& image = stage.render(full).image;
    // The pen of 20 on a radius of 190 paints from 180 to 200, right up to the edges of the
    // picture's box. Along this row that is 200 to 220 and 580 to 600, and each pixel looked at
    // lies one in from an edge, where a clip set too tight would show first.
    for (const int x : {201, 218, 581, 598})
        EXPECT_EQ(image.pixelColor(x, 400), QColor(Qt::white)) << x;
}

TEST_F(Painting, ATurnedPictureInAMaskedLayerLiesWhereItDoesUnmasked)
{
    // Lopsided, so that a picture drawn off its place shows.
    const auto draw_wedges = [](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::red);
        painter.drawPie(QRectF(-190, -190, 380, 380), 0, 70 * 16);
        painter.setBrush(Qt::cyan);
        painter.drawPie(QRectF(-150, -150, 300, 300), 160 * 16, 30 * 16);
    };
    Node& wedges = root.add("wedges", {430, 390}, Art{centred(400, 400), draw_wedges});
    wedges.set_rotation(33);
    const QImage unmasked = stage.render(full).image.copy();
    // The window must hide nothing, or the two pictures would rightly differ. Turned by 33
    // degrees, the box of 400 reaches 200 * (cos 33 + sin 33), about 277, from its middle. That is
    // 153 to 707 across and 113 to 667 down, just within the window's 150 to 710 and 110 to 670.
    Node& window = root.add("window", {150, 110}, square(560));
    wedges.set_mask(window);
    EXPECT_LE(support::largest_difference(stage.render(full).image, unmasked), 2);
}

TEST_F(Painting, ChangesBeneathATurningWheelLeaveWhatAFullRepaintWould)
{
    const auto draw_spokes = [](QPainter& painter) {
        painter.setPen(QPen(Qt::white, 12));
        for (int spoke = 0; spoke < 6; ++spoke)
            painter.drawLine(QLineF::fromPolar(170, spoke * 60));
    };
    struct Case {
        const char* name;
        bool cloth; ///< Else the stage's black shows beneath.
        std::function<void(Node& screen, Node& group, Node& under)> change;
    };
    const Case cases[] = {
        {"lights blink on a cloth", true, {}},
        {"lights blink over nothing", false, {}},
        {"what lay beneath comes to the front", true,
         [](Node&, Node&, Node& under) { under.bring_to_front(); }},
        {"the wheel's group is masked", true,
         [](Node& screen, Node& group, Node&) { group.set_mask(screen.add("window", {}, square(600))); }},
        {"much of what lies beneath goes", true, [](Node&, Node&, Node& under) { under.hide(); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Node& screen = root.add("screen");
        if (test.cloth)
            screen.add("cloth", {}, square(600, Qt::darkGreen, true));
        Node& under = screen.add("under", {200, 200}, square(200, Qt::blue));
        // Within the square that the wheel repaints: one beside its spokes, one where they pass.
        Node& light = screen.add("light", {126, 126}, square(16, Qt::yellow));
        Node& other = screen.add("other", {380, 294}, square(12, Qt::red));
        Node& group = screen.add("group");
        Node& wheel = group.add("wheel", {300, 300}, Art{centred(360, 360), draw_spokes});
        // Lies above the wheel, near a corner of its box that the spokes do not reach, so a
        // repaint of that box has to put it back on top.
        screen.add("over", {440, 440}, square(30, Qt::magenta));
        for (int frame = 1; frame <= 24; ++frame) {
            wheel.set_rotation(7.0 * frame);
            // The lights change at every third frame and the check comes at every fourth, so they
            // meet in different ways: at frame 4 the last change is one frame old, at 8 it is two,
            // and at 12 it is new.
            if (frame % 3 == 0) {
                light.set_opacity(light.opacity() == 1 ? 0.3 : 1);
                other.set_opacity(other.opacity() == 1 ? 0.5 : 1);
            }
            // The first two cases have no function, and calling an empty one would throw. Frame 10
            // lies between the checks at 8 and 12, so the change has been through two plain frames
            // when it is compared.
            if (frame == 10 && test.change)
                test.change(screen, group, under);
            if (frame % 4 != 0) {
                stage.render(full);
                continue;
            }
            ASSERT_LE(off_full_repaint(stage, screen, full), rounding()) << "frame " << frame;
        }
        // The next case has to start from an empty root, or the nodes of this one would lie
        // beneath its own.
        root.remove(screen);
    }
}

TEST_F(Painting, AWheelMovedInTheOrderOrMaskedKeepsNoStaleBackdrop)
{
    const auto spokes = [](double side, QColor colour) {
        // `side` and `colour` are captured by value, because the drawing runs after this function
        // has returned.
        return Art{centred(side, side), [side, colour](QPainter& painter) {
                       painter.setPen(QPen(colour, 10));
                       for (int spoke = 0; spoke < 6; ++spoke)
                           painter.drawLine(QLineF::fromPolar(side / 2 - 10, spoke * 60));
                   }};
    };
    // Each turns a small wheel beside a big one, and at frame 6 changes where the small one stands.
    const std::function<void(Node & screen, Node & group, Node & small)> changes[] = {
        [](Node& screen, Node&, Node& small) { small.move_into(screen.add("later")); },
        [](Node& screen, Node& group, Node&) {
            // The mask spans 200 to 360 both ways, the upright box of the small wheel, whose
            // spokes reach about 75 from (280, 280). It cuts nothing off, so only the way the
            // group is painted changes.
            group.set_mask(screen.add("holder", {200, 200}).add("mask", {}, square(160)));
        },
    };
    for (const auto& change : changes) {
        Node& screen = root.add("screen");
        screen.add("cloth", {}, square(1000, Qt::darkGreen, true));
        Node& group = screen.add("group");
        Node& small = group.add("small", {280, 280}, spokes(160, Qt::white));
        screen.add("still", {600, 150}, square(40, Qt::yellow));
        Node& big = screen.add("big", {450, 350}, spokes(520, Qt::red));
        for (int frame = 1; frame <= 9; ++frame) {
            small.set_rotation(7.0 * frame);
            big.set_rotation(-5.0 * frame);
            if (frame == 6)
                change(screen, group, small);
            // Frame 6 is checked because a stale backdrop would show at once, in the frame of the
            // change itself. Frame 9 follows two plain frames, in which a backdrop may have been
            // kept anew.
            if (frame != 6 && frame != 9) {
                stage.render(full);
                continue;
            }
            ASSERT_LE(off_full_repaint(stage, screen, full), rounding()) << "frame " << frame;
        }
        root.remove(screen);
    }
}

TEST_F(Painting, AFaintChangeBeneathATurningWheelLeavesNoStaleBackdrop)
{
    // Each change shows by a few levels only, as a dim picture's does, so that a backdrop left stale
    // differs from a full repaint by little more than the filter's rounding.
    const auto draw_spokes = [](QPainter& painter) {
        painter.setPen(QPen(Qt::white, 12));
        for (int spoke = 0; spoke < 6; ++spoke)
            painter.drawLine(QLineF::fromPolar(170, spoke * 60));
    };
    const std::function<void(Node & cloth, Node & faint, int frame)> changes[] = {
        // A small change, for which the backdrop is painted again where it lay.
        [](Node&, Node& faint, int frame) { faint.set_x(150 + frame * 4); },
        // Much of what lies beneath, for which it is let go.
        [](Node& cloth, Node&, int frame) {
            // Changes fall on frames 3, 7, 11 and 15, where `frame % 8` is 3 or 7. The green thus
            // goes from 100 to 115, 135, 115 and 135, each step of 15 or 20 levels: faint, yet
            // more than `rounding` lets pass.
            cloth.set_art(square(600, QColor(0, 100 + 5 * (frame % 8), 0), true));
        },
    };
    for (const auto& change : changes) {
        Node& screen = root.add("screen");
        Node& cloth = screen.add("cloth", {}, square(600, QColor(0, 100, 0), true));
        Node& faint = screen.add("faint", {150, 150}, square(60));
        // At this opacity the square shifts what lies beneath it by about 20 levels of 255 at the
        // most.
        faint.set_opacity(0.08);
        Node& wheel = screen.add("wheel", {300, 300}, Art{centred(360, 360), draw_spokes});
        for (int frame = 1; frame <= 16; ++frame) {
            wheel.set_rotation(7.0 * frame);
            // Once a backdrop is kept again, two frames after the full repaint of each check.
            if (frame % 4 == 3)
                change(cloth, faint, frame);
            if (frame % 4 != 0) {
                stage.render(full);
                continue;
            }
            ASSERT_LE(off_full_repaint(stage, screen, full), rounding()) << "frame " << frame;
        }
        root.remove(screen);
    }
}

TEST_F(Painting, WhatAnOpaquePictureHidUntilItMovesIsNotTakenFromAnEarlierFrame)
{
    // Changing all over, it is repainted whole each frame, and hides all that lies beneath it.
    Node& backdrop = root.add("backdrop");
    Node& above = root.add("above", {600, 300}, square(100, Qt::red));
    for (int frame = 0; frame < 4; ++frame) {
        backdrop.set_art(square(1400, frame % 2 == 0 ? Qt::blue : Qt::darkBlue, true));
        stage.render(full);
    }
    // Both move within one frame. The backdrop now starts at x 200 and the red square covers 50 to
    // 150, so three kinds of place are left: the bare stage at 20, the square at 120, and at 650,
    // where the square was, the backdrop in the dark blue of the last of the four frames.
    backdrop.set_x(200);
    above.set_x(50);
    const QImage& image = stage.render(full).image;
    EXPECT_EQ(image.pixelColor(20, 100), QColor(Qt::black)) << "where it was, nothing lies beneath";
    EXPECT_EQ(image.pixelColor(120, 350), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(650, 350), QColor(Qt::darkBlue)) << "where the picture above left";
}

TEST_F(Painting, WhatChangesBeneathAnOpaquePictureShowsWhenItMoves)
{
    root.add("cloth", {}, square(1400, Qt::darkGreen, true));
    Node& under = root.add("under", {305, 350}, square(20, Qt::red));
    // Changing all over, it is repainted whole each frame, and what lies beneath it is kept.
    Node& lid = root.add("lid", {300, 300});
    for (int frame = 0; frame < 6; ++frame) {
        lid.set_art(square(200, frame % 2 == 0 ? Qt::blue : Qt::darkBlue, true));
        // Hidden beneath the lid, what is kept there cannot be painted again: it must be let go.
        if (frame == 4)
            under.set_art(square(20, Qt::yellow));
        stage.render(full);
    }
    // Shifted to 330, the lid bares the small square, at 305 to 325, for the first time since it
    // turned yellow. Frame 5 came in between, so the stage must have remembered a change that no
    // frame has shown.
    lid.set_x(330);
    EXPECT_EQ(stage.render(full).image.pixelColor(310, 360), QColor(Qt::yellow));
}

TEST_F(Painting, ATurningDiscRepaintsNoMoreThanTheBoxAroundIt)
{
    const auto draw_disc = [](QPainter& painter) {
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(), 190, 190);
    };
    Node& disc = root.add("disc", {400, 400}, Art{centred(400, 400), draw_disc});
    // Two frames at other angles come first, so that the area reported for the third is that of a
    // turn and not of a first painting.
    for (const double degrees : {10, 20}) {
        disc.set_rotation(degrees);
        stage.render(full);
    }
    disc.set_rotation(45);
    // Turned by 45 degrees, the picture's box would span 566 pixels, from 117 to 683, while the
    // disc with its outline needs about 381. The report must hold the middle 380 and stay within
    // 420, so the empty corners of the turned box may not count as changed.
    const QRect changed = stage.render(full).changed.boundingRect();
    EXPECT_TRUE(changed.contains(QRect(210, 210, 380, 380)));
    EXPECT_TRUE(QRect(190, 190, 420, 420).contains(changed));
}

TEST_F(Painting, AZoomingRingKeepsAllItsPaint)
{
    const auto draw_ring = [](QPainter& painter) {
        painter.setPen(QPen(Qt::white, 20));
        painter.drawEllipse(QPointF(), 90, 90);
    };
    Node& ring = root.add("ring", {400, 400}, Art{centred(200, 200), draw_ring});
    stage.render(full);
    Tweens tweens(clock);
    tweens.start(ring, 1s, {.scale_x = 2, .scale_y = 2});
    clock.advance(500ms);
    const QImage& image = stage.render(full).image;
    const double scale = ring.scale_x();
    // The pixels below tell something only while the zoom is under way, so the scale has to lie
    // well between its start at 1 and its end at 2.
    ASSERT_GT(scale, 1.2);
    ASSERT_LT(scale, 1.8);
    // The ring is painted from 80 to 100 out from its middle, and each place is one unit in from
    // an edge. At a scale of 1.5, for example, -99 gives 251.5 and so pixel 251, and 81 gives
    // 521.5 and so pixel 521. The same numbers serve for both axes, as the ring is round and
    // centred on (400, 400).
    for (const double x : {-99, -81, 81, 99}) {
        const int pixel = static_cast<int>(std::floor(400 + x * scale));
        EXPECT_EQ(image.pixelColor(pixel, 400), QColor(Qt::white)) << x;
        EXPECT_EQ(image.pixelColor(400, pixel), QColor(Qt::white)) << x;
    }
    EXPECT_EQ(image.pixelColor(400, 400), QColor(Qt::black));
}

TEST_F(Painting, WhatWasPaintedAheadIsNotDrawnAgainWhenItIsShown)
{
    int drawn = 0;
    Node& scene = root.add("scene");
    scene.decorate({centred(20, 20), [&](QPainter&) { ++drawn; }}, {50, 50});
    scene.hide();
    // Asking draws nothing by itself: the count is still 0 after the next frame and reaches 1 in
    // the one after. All frames here are rendered at one size, since a picture kept for one size
    // need not serve for another.
    stage.paint_ahead(scene);
    stage.render(full * 2);
    EXPECT_EQ(drawn, 0) << "a frame that repaints the whole screen leaves it for later";
    EXPECT_TRUE(stage.needs_painting()) << "even where nothing else changes";
    stage.render(full * 2);
    EXPECT_EQ(drawn, 1);
    EXPECT_FALSE(stage.needs_painting());
    scene.show();
    stage.render(full * 2);
    EXPECT_EQ(drawn, 1);
    // At 5000 the scene is far outside the stage. Its picture has to outlast that frame, or the
    // return to 0 would draw it a second time.
    for (const double x : {5000, 0}) {
        scene.set_x(x);
        stage.render(full * 2);
    }
    EXPECT_EQ(drawn, 1) << "also after it has left the stage and come back";
}

TEST_F(Painting, ALiveShapeIsDrawnAnewWhileItTurnsOrZoomsAndKeptAtRest)
{
    int drawn = 0;
    Art bar{QRectF(-100, -10, 200, 20), [&](QPainter& painter) {
                ++drawn;
                painter.fillRect(QRectF(-100, -10, 200, 20), Qt::white);
            }};
    // Has the picture drawn anew in each frame that turns or zooms it, instead of being kept and
    // resampled. The counts and the sharp edges checked below hold the stage to that.
    bar.drawn_live = true;
    Node& group = root.add("group", {400, 400});
    Node& shape = group.add("shape", {}, bar);
    stage.paint_ahead(group, {2, 2});
    // The group is nudged and put back before any frame is rendered. It ends at 400, where it
    // began, so this must not pass for movement and cost a second drawing.
    for (const double x : {400, 401, 400})
        group.set_x(x);
    stage.render(full);
    stage.render(full);
    EXPECT_EQ(drawn, 1) << "kept at rest, and not drawn ahead for a zoom";
    EXPECT_FALSE(stage.needs_painting());

    shape.set_rotation(90);
    const QImage& turned = stage.render(full).image;
    EXPECT_EQ(turned.pixelColor(400, 480), QColor(Qt::white));
    EXPECT_EQ(turned.pixelColor(480, 400), QColor(Qt::black));
    EXPECT_GE(drawn, 2);

    shape.set_rotation(0);
    Tweens tweens(clock);
    tweens.start(group, 1s, {.scale_x = 2, .scale_y = 2});
    // Stops short of `frame_rate` frames, so that the zoom is still under way at each check and a
    // new drawing is due every time.
    for (int frame = 1; frame < frame_rate; ++frame) {
        const int before = drawn;
        clock.advance(frame_length);
        const QImage& image = stage.render(full).image;
        ASSERT_GT(drawn, before) << frame;
        // The bar reaches 100 from the middle, so at a scale of 1.255 its edge lies at 525.5.
        // Pixel 524 must then be full and pixel 526 empty. Pixel 525, which the edge crosses, is
        // left out, as antialiasing makes it grey.
        const double edge = 400 + 100 * group.scale_x();
        // Antialiased, not blurred: full just inside the edge, and nothing just outside it.
        ASSERT_GE(image.pixelColor(static_cast<int>(std::floor(edge)) - 1, 400).red(), 250) << frame;
        ASSERT_LE(image.pixelColor(static_cast<int>(std::ceil(edge)), 400).red(), 5) << frame;
    }
}

TEST_F(Painting, AZoomDrawsItsPicturesOnceAndForItsEnd)
{
    std::vector<double> drawn_at;
    Node& group = root.add("group", {400, 400});
    // `m11` is the horizontal scale the picture is drawn at, so the list tells both how often and
    // how large. The 1 is the drawing at rest and the 4 the one for the zoom's end; the frames in
    // between must make do with these two.
    group.decorate(
        {centred(50, 50), [&](QPainter& painter) { drawn_at.push_back(painter.transform().m11()); }});
    stage.render(full);
    Tweens tweens(clock);
    tweens.start(group, 1s, {.scale_x = 4, .scale_y = 4});
    for (int frame = 0; frame <= frame_rate; ++frame) {
        clock.advance(frame_length);
        stage.render(full);
    }
    EXPECT_EQ(drawn_at, (std::vector<double>{1, 4}));
}

TEST_F(Painting, AZoomPaintedAheadDrawsNothingWhenItComes)
{
    std::vector<double> drawn_at;
    Node& group = root.add("group", {400, 400});
    group.decorate(
        {centred(50, 50), [&](QPainter& painter) { drawn_at.push_back(painter.transform().m11()); }});
    Node& turned = group.add("turned", {}, square(40, Qt::yellow));
    turned.set_rotation(30);
    stage.paint_ahead(group, {4, 4});
    // Two frames, since one that repaints the whole screen leaves what was asked for ahead to a
    // later one. After them the drawings at 1 and at 4 must both be there.
    stage.render(full);
    stage.render(full);
    EXPECT_EQ(drawn_at, (std::vector<double>{1, 4}));

    Tweens tweens(clock);
    tweens.start(group, 1s, {.scale_x = 4, .scale_y = 4});
    clock.advance(frame_length);
    // Copied, because many more frames are rendered before it is compared with the first frame of
    // a second zoom.
    const QImage ahead = stage.render(full).image.copy();
    for (int frame = 0; frame < frame_rate; ++frame) {
        clock.advance(frame_length);
        stage.render(full);
    }
    EXPECT_EQ(drawn_at, (std::vector<double>{1, 4}));

    // The same as without painting ahead.
    group.remove_children();
    group.set_scale(1);
    group.add("turned", {}, square(40, Qt::yellow)).set_rotation(30);
    stage.render(full);
    tweens.start(group, 1s, {.scale_x = 4, .scale_y = 4});
    clock.advance(frame_length);
    EXPECT_EQ(support::largest_difference(ahead, stage.render(full).image), 0);
}

TEST_F(Painting, AMaskShowsItsNodeThroughItsGlyphs)
{
    Node& picture = root.add("picture", {300, 300}, square(200, Qt::red));
    auto& text = root.add<TextField>("text", {300, 300}, QRectF(0, 0, 200, 200),
                                     TextStyle{.size = 150, .face = Face::bold}, "I");
    picture.set_mask(text);
    // Each look renders a frame of its own, so a text set just before is already in it. Picture
    // and letter share the box from 300 to 500: 400 is its middle, and 320 lies beside the stem of
    // the "I".
    const auto at = [&](int x, int y) { return stage.render(full).image.pixelColor(x, y); };
    EXPECT_EQ(at(400, 400), QColor(Qt::red));
    EXPECT_EQ(at(320, 400), QColor(Qt::black));
    text.set_text("O");
    EXPECT_EQ(at(400, 400), QColor(Qt::black));
}

TEST_F(Painting, ASnapshotIsAsSharpAsTheDisplayAndHidesNoChangeFromIt)
{
    // This frame sets the display's scale to 2, which the snapshot takes over: its 20 units become
    // 40 pixels, and the square of 10 fills pixels 0 to 19 of them.
    stage.render(full * 2);
    root.add("square", {100, 100}, square(10, Qt::green));
    const QImage photo = stage.snapshot({100, 100, 20, 20});
    EXPECT_EQ(photo.size(), QSize(40, 40));
    EXPECT_EQ(photo.pixelColor(19, 19), QColor(Qt::green));
    EXPECT_EQ(photo.pixelColor(20, 20), QColor(Qt::black));
    // The snapshot has painted the square, but the display has not shown it yet. The next frame
    // must still report it, at 200 to 220 in display pixels.
    EXPECT_TRUE(stage.render(full * 2).changed.contains(QPoint(210, 210)));
}

TEST_F(Painting, FiguresAreEquallyWide)
{
    // Sets a row of ones, narrow in many typefaces, against wider figures. With equal widths, a
    // number keeps its place while its figures change.
    for (const Face face : {Face::regular, Face::semibold, Face::bold})
        EXPECT_NEAR(text_width("1111", {.face = face}), text_width("8080", {.face = face}), 0.01);
}

using support::Ink;
using support::ink_of;

TEST(Text, WordsThatMustFitStayReadableAndWhatIsLeftOverStaysInsideTheBox)
{
    const QString name = QString("HHHHH ").repeated(12);
    const QString refusal = QString("HHHH HHHHHHH HH ").repeated(30);
    // The sample words are all capital H, so the height of a line's ink is that of its capitals,
    // taken here as 0.7 of the text size. That turns the least size into a height that can be
    // measured on the drawn text.
    const double least_capitals = least_text_size * 0.7;
    struct Case {
        const char* what;
        QString text;
        QRectF box;
        TextStyle style;
    };
    for (const Case& fitted : {
             Case{"a long name on one line", name, {20, 20, 254, 28}, {.size = 21, .face = Face::bold}},
             Case{"a long refusal in lines", refusal, {20, 60, 300, 62}, {.size = 15, .wrap = true}},
             Case{"lines of a title",
                  name + '\n' + name,
                  {20, 140, 400, 40},
                  {.size = 30, .face = Face::title}},
         }) {
        const Ink ink = ink_of(fitted.text, fitted.box, fitted.style);
        EXPECT_GE(ink.first_line, least_capitals) << fitted.what;
        EXPECT_TRUE(fitted.box.adjusted(-1, -1, 1, 1).contains(ink.bounds)) << fitted.what;
    }

    // A number cut short would be a wrong one, so it shrinks further instead.
    const QRectF narrow(20, 20, 78, 28);
    const Ink number = ink_of("1234567.89", narrow, {.size = 21, .face = Face::bold});
    EXPECT_LT(number.first_line, least_capitals);
    // It must shrink no further than needed: the ink still fills the box's width of 78 but for 4.
    EXPECT_GT(number.bounds.width(), narrow.width() - 4);

    // Also where half its size is not small enough, on one line or in lines: all of it is there, as
    // if it had been set at the size that just fits.
    for (const bool wrap : {false, true}) {
        const QString result = "12 - 1000x";
        const TextStyle style{.size = 20, .wrap = wrap};
        const QRectF box(20, 20, 40, 20);
        TextStyle just_fits = style;
        // Width is taken to grow in step with size. A text 100 wide at size 20, for example, fills
        // the box of 40 at 20 * 40 / 100 = 8. Drawn at that size in a box 400 wide, where nothing
        // needs cutting, it gives the amount of ink to expect, and a lost figure would take away
        // more than the 3 percent allowed.
        just_fits.size *= box.width() / text_width(result, style);
        just_fits.align = Qt::AlignLeft | Qt::AlignVCenter;
        const double whole = ink_of(result, {box.topLeft(), QSizeF(400, box.height())}, just_fits).amount;
        EXPECT_NEAR(ink_of(result, box, style).amount / whole, 1, 0.03) << wrap;
    }
}

TEST(Text, AValueSentToBeShownIsNeverCutShort)
{
    struct Case {
        const char* what;
        QString text;
        QRectF box;
        TextStyle style;
        qsizetype lines;
    };
    for (const Case& value : {
             Case{"a date and time on a line",
                  "15/06/2026 10:01:00 AM",
                  {20, 20, 150, 28},
                  {.size = 21, .face = Face::bold, .whole = true},
                  1},
             // Broken at its spaces, also where the field does not wrap, since it then reads larger.
             Case{"a date and time in a readout",
                  "15/06/2026 10:01:00 AM",
                  {20, 20, 124, 31},
                  {.size = 23.5, .face = Face::bold, .whole = true},
                  2},
             Case{"a day and time on a line",
                  "Mon 15 Jun 2026 10:01:00",
                  {20, 20, 120, 17},
                  {.size = 12, .whole = true},
                  1},
             Case{"a day and time in lines",
                  "Mon 15 Jun 2026 10:01:00",
                  {20, 20, 110, 46},
                  {.size = 17, .wrap = true, .whole = true},
                  2},
             // Too many lines at the least size: smaller lines read larger than one line would.
             Case{"a day and time in lines below the least size",
                  "Mon 15 Jun 2026 10:01:00",
                  {20, 20, 60, 34},
                  {.size = 16, .wrap = true, .whole = true},
                  3},
             Case{"a long id", "T-2026061510010012345678", {20, 20, 90, 20}, {.size = 16, .whole = true}, 1},
             // Not broken inside while one line reads at the least size.
             Case{"an id that reads on one line",
                  "RZ-ABCD-EFGH-IJKL",
                  {20, 20, 150, 40},
                  {.size = 16, .wrap = true, .whole = true},
                  1},
         }) {
        const QStringList lines = fitted_lines(value.box, value.text, value.style);
        // A break takes the place of one space, so joining the lines with spaces must give back
        // the text exactly. A lost letter would show, and so would a break inside a word, as a
        // space too many.
        EXPECT_EQ(lines.join(' '), value.text) << value.what << ": " << lines.join('|').toStdString();
        EXPECT_EQ(lines.size(), value.lines) << value.what;
        EXPECT_TRUE(
            value.box.adjusted(-1, -1, 1, 1).contains(ink_of(value.text, value.box, value.style).bounds))
            << value.what;
    }

    // Its lines evened out at its spaces, so that no "AM" is left alone on one.
    const TextStyle time{.size = least_text_size, .face = Face::regular, .whole = true};
    for (const auto& [text, shown] :
         {std::pair{"15/06/2026 10:01:00 AM", "15/06/2026|10:01:00 AM"},
          {"Monday 15 June 2026 10:01:00 AM IST", "Monday 15 June 2026|10:01:00 AM IST"}})
        EXPECT_EQ(fitted_lines({20, 20, 149, 44}, text, time).join('|'), shown) << text;
}

TEST(Text, AValueWithoutSpacesBreaksAfterASeparatorBeforeItShrinksPastReading)
{
    const QString iso = "2026-06-15T10:01:00+05:30";
    struct Case {
        const char* what;
        QString text;
        QRectF box;
        QString shown; ///< Lines between bars.
    };
    for (const Case& value : {
             Case{"a time between its date and its time",
                  iso,
                  {20, 20, 124, 40},
                  "2026-06-15T|10:01:00+05:30"},
             Case{"and before its offset", iso, {20, 20, 110, 60}, "2026-06-15T|10:01:00|+05:30"},
             // A dash after a time is the sign of its offset, as a plus is.
             Case{"and before an offset west of Greenwich",
                  "2026-06-15T10:01:00-05:00",
                  {20, 20, 110, 60},
                  "2026-06-15T|10:01:00|-05:00"},
             Case{"before a sign after a colon", "Balance:-12.50", {20, 20, 80, 60}, "Balance:|-12.50"},
             Case{"at spaces first",
                  "Draw 2026-06-15T10:01:00",
                  {20, 20, 124, 40},
                  "Draw|2026-06-15T10:01:00"},
             Case{"an id into even lines",
                  "RZ-20260615-100100-12345678",
                  {20, 20, 124, 40},
                  "RZ-20260615-|100100-12345678"},
             Case{"an id at its dashes", "RZ-ABCD-EFGH-IJKL", {20, 20, 80, 40}, "RZ-ABCD-|EFGH-IJKL"},
         }) {
        const TextStyle style{.size = 17, .face = Face::bold, .whole = true};
        // The bars show where the breaks fall. Nothing is dropped at a separator, unlike at a
        // space: a "T", a colon or a dash inside an id stays at the end of its line, and the sign
        // of an offset or amount starts the next.
        EXPECT_EQ(fitted_lines(value.box, value.text, style).join('|'), value.shown) << value.what;
        const Ink ink = ink_of(value.text, value.box, style);
        EXPECT_GE(ink.first_line, least_text_size * 0.7) << value.what;
        EXPECT_TRUE(value.box.adjusted(-1, -1, 1, 1).contains(ink.bounds)) << value.what;
    }

    // One that on one line would read only a little below the least size breaks too, to read at it.
    const TextStyle least{.size = least_text_size, .face = Face::regular, .whole = true};
    const QRectF just_short(20, 20, 168, 36);
    EXPECT_EQ(fitted_lines(just_short, iso, least).join('|'), "2026-06-15T|10:01:00+05:30");
    EXPECT_GE(ink_of(iso, just_short, least).first_line, least_text_size * 0.7);

    // Figures are not broken inside a number, nor from their sign: they stay on one line, as small as
    // they must.
    const QRectF narrow(20, 20, 50, 40);
    const TextStyle style{.size = 17, .whole = true};
    for (const QString figures : {"123456789012345", "1234567.89", "-1,234.50"}) {
        EXPECT_EQ(fitted_lines(narrow, figures, style), QStringList{figures});
        EXPECT_TRUE(narrow.adjusted(-1, -1, 1, 1).contains(ink_of(figures, narrow, style).bounds));
    }
    // However many parts a value has; past a length that no value has, it goes on one line.
    for (const int parts : {20, 1300}) {
        const QString value = QString("AB-").repeated(parts);
        const QStringList lines = fitted_lines(narrow, value, style);
        EXPECT_EQ(lines.join(QString()), value) << parts;
        // 20 parts make 60 characters and must break; 1300 make 3900 and must stay on one line.
        // Both are below the 4000 characters that the next test expects to be kept, so nothing may
        // be lost from either, and as the breaks fall after dashes the lines are joined with
        // nothing between them.
        EXPECT_EQ(lines.size() == 1, parts > 20) << parts;
    }
}

TEST(Text, AValueFarTooLongForItsBoxIsFittedWithoutHoldingUpTheScreen)
{
    using namespace std::chrono_literals;
    // As a server may send it in place of a draw time: thousands of letters, too many for any box.
    const QString words = QString("HHHH HHHHHHH HH ").repeated(260);
    const QString times = QString("2026-06-15T10:01:00+05:30 ").repeated(160);
    for (const QString& value : {words, times}) {
        // Taken from a steady clock, so that setting the system's time during the test cannot
        // change the result.
        const auto start = std::chrono::steady_clock::now();
        const QStringList lines = fitted_lines({20, 20, 145, 44}, value, {.size = 22, .whole = true});
        const auto took = std::chrono::steady_clock::now() - start;
        // Both values are 4160 characters long, of which 4000 are kept. For the words that ends on
        // a space, which is trimmed. For the times it ends after 153 whole ones, within the next,
        // at "2026-06-15T10:01:00+05". Joining with spaces also shows that no time was broken at
        // its separators.
        EXPECT_EQ(lines.join(' '), value.left(4000).trimmed());
        EXPECT_LT(took, 1s) << std::chrono::duration_cast<std::chrono::milliseconds>(took).count();
    }
}

TEST(Text, WordsAreCutShortAtTheirEndsAndNeverInsideAFigure)
{
    const QString ellipsis(QChar(0x2026));
    const QString refusal =
        "Please call the office and quote 1234567890123456 or 98765.4321098 when you call";
    struct Case {
        const char* what;
        QString text;
        QRectF box;
        TextStyle style;
        QString shown;
    };
    for (const Case& cut : {
             Case{"after the last word that fits a line",
                  refusal,
                  {20, 20, 300, 18},
                  {.size = 15},
                  "Please call the office and quote" + ellipsis},
             Case{"after the last word that fits the lines",
                  refusal,
                  {20, 20, 250, 40},
                  {.size = 15, .wrap = true},
                  "Please call the office and quote 1234567890123456 or" + ellipsis},
             Case{"a word too long for a line, if it holds no figure",
                  "Unbelievably",
                  {20, 20, 60, 20},
                  {.size = 20},
                  "Unbelie" + ellipsis},
             Case{"never a word that holds a figure",
                  "Ticket TK1234567890123",
                  {20, 20, 90, 20},
                  {.size = 20},
                  "Ticket" + ellipsis},
             Case{"nor broken across lines",
                  "Quote 1234567890123456789012345 now",
                  {20, 20, 120, 61},
                  {.size = 15, .wrap = true},
                  "Quote 1234567890123456789012345 now"},
             Case{"a word that holds a figure and is too long alone",
                  "TK1234567890123",
                  {20, 20, 60, 20},
                  {.size = 20},
                  "TK1234567890123"},
         }) {
        // The ellipsis follows the last word left, without a space. Where no whole word can be
        // left, as with "TK1234567890123" alone in a box 60 wide, nothing is cut. The ink must lie
        // inside the box even so, which means that such a text has to be drawn smaller.
        const QStringList lines = fitted_lines(cut.box, cut.text, cut.style);
        EXPECT_EQ(lines.join(' '), cut.shown) << cut.what;
        EXPECT_TRUE(cut.box.adjusted(-1, -1, 1, 1).contains(ink_of(cut.text, cut.box, cut.style).bounds))
            << cut.what;
    }
}

} // namespace
} // namespace quelmarin::stage
