#include "bare_stage.h"

#include "stage/text.h"
#include "stage/tweens.h"

#include <random>

namespace quelmarin::stage {
namespace {

using Painting = BareStage;
constexpr QSize full = platform::stage_size;

/// The filter of a turned picture rounds a little differently from one clip to the next.
int largest_difference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (qsizetype byte = 0; byte < a.sizeInBytes(); ++byte)
        largest = std::max(largest, std::abs(a.constBits()[byte] - b.constBits()[byte]));
    return largest;
}

TEST_F(Painting, OnlyWhatChangedIsPaintedAndEachPictureIsDrawnOnce)
{
    int drawn = 0;
    Node& chip = root.add("chip", {100, 100}, Art{centred(20, 20), [&](QPainter&) { ++drawn; }});
    Node& hidden = root.add("hidden");
    Node& inside = hidden.add("inside", {}, square(10));
    hidden.hide();
    stage.render(full);

    chip.set_position({100, 100});
    inside.set_x(5);
    EXPECT_FALSE(stage.needs_painting());
    EXPECT_TRUE(stage.render(full).changed.isEmpty());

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
    std::mt19937 random(7);
    const auto below = [&](std::size_t limit) { return static_cast<int>(random() % limit); };
    const auto place = [&] { return QPointF(below(600) - 50, below(350) - 50); };
    const auto picture = [&] { return square(40 + below(400), QColor::fromRgb(random()), below(2) == 0); };
    Node& screen = root.add("screen");
    std::vector<NodeRef> nodes{&screen};

    for (int step = 0; step < 1500; ++step) {
        std::erase_if(nodes, [](const NodeRef& node) { return !node.get(); });
        Node& node = *nodes[below(nodes.size())].get();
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
            node.set_rotation(below(8) == 0 ? below(360) : node.rotation());
            break;
        default:
            node.parent()->remove(node);
            break;
        }
        if (below(3) != 0)
            continue;
        const QImage patched = stage.render(pixels).image.copy();
        screen.hide();
        stage.render(pixels);
        screen.show();
        ASSERT_LE(largest_difference(patched, stage.render(pixels).image), 40) << "step " << step;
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
    for (const int x : {201, 218, 581, 598})
        EXPECT_EQ(image.pixelColor(x, 400), QColor(Qt::white)) << x;
}

TEST_F(Painting, ATurningDiscRepaintsNoMoreThanTheBoxAroundIt)
{
    const auto draw_disc = [](QPainter& painter) {
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(), 190, 190);
    };
    Node& disc = root.add("disc", {400, 400}, Art{centred(400, 400), draw_disc});
    for (const double degrees : {10, 20}) {
        disc.set_rotation(degrees);
        stage.render(full);
    }
    disc.set_rotation(45);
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
    ASSERT_GT(scale, 1.2);
    ASSERT_LT(scale, 1.8);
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
    stage.paint_ahead(scene);
    stage.render(full * 2);
    EXPECT_EQ(drawn, 1);
    scene.show();
    stage.render(full * 2);
    EXPECT_EQ(drawn, 1);
    for (const double x : {5000, 0}) {
        scene.set_x(x);
        stage.render(full * 2);
    }
    EXPECT_EQ(drawn, 1) << "also after it has left the stage and come back";
}

TEST_F(Painting, AZoomDrawsItsPicturesOnceAndForItsEnd)
{
    std::vector<double> drawn_at;
    Node& group = root.add("group", {400, 400});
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

TEST_F(Painting, AMaskShowsItsNodeThroughItsGlyphs)
{
    Node& picture = root.add("picture", {300, 300}, square(200, Qt::red));
    auto& text = root.add<TextField>("text", {300, 300}, QRectF(0, 0, 200, 200),
                                     TextStyle{.size = 150, .face = Face::bold}, "I");
    picture.set_mask(text);
    const auto at = [&](int x, int y) { return stage.render(full).image.pixelColor(x, y); };
    EXPECT_EQ(at(400, 400), QColor(Qt::red));
    EXPECT_EQ(at(320, 400), QColor(Qt::black));
    text.set_text("O");
    EXPECT_EQ(at(400, 400), QColor(Qt::black));
}

TEST_F(Painting, ASnapshotIsAsSharpAsTheDisplayAndHidesNoChangeFromIt)
{
    stage.render(full * 2);
    root.add("square", {100, 100}, square(10, Qt::green));
    const QImage photo = stage.snapshot({100, 100, 20, 20});
    EXPECT_EQ(photo.size(), QSize(40, 40));
    EXPECT_EQ(photo.pixelColor(19, 19), QColor(Qt::green));
    EXPECT_EQ(photo.pixelColor(20, 20), QColor(Qt::black));
    EXPECT_TRUE(stage.render(full * 2).changed.contains(QPoint(210, 210)));
}

TEST_F(Painting, FiguresAreEquallyWide)
{
    for (const Face face : {Face::regular, Face::semibold, Face::bold})
        EXPECT_NEAR(text_width("1111", {.face = face}), text_width("8080", {.face = face}), 0.01);
}

} // namespace
} // namespace quelmarin::stage
