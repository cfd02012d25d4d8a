/*
 * Tests the shared interface parts by behaviour and by painted pixels. The fixture puts a part on
 * a stage with a hand-driven clock: pass_frames() plays animations, and tap() moves, presses and
 * releases in one instant. Segment geometry is checked by asking which sectors contain a point.
 * The wheel tests paint into images and compare colours or the position of ink, with small
 * tolerances instead of exact pictures.
 */
#include "support/fake_ports.h"
#include "support/pixels.h"
#include "ui/chips.h"
#include "ui/effects.h"
#include "ui/number_wheel.h"
#include "ui/paint.h"
#include "ui/roulette_wheel.h"
#include "ui/segments.h"
#include "ui/windows.h"

#include "stage/stage.h"

#include <gmock/gmock.h>

namespace quelmarin::ui {
namespace {

class Kit : public testing::Test {
protected:
    void pass_frames(int count) { clock.advance(count * stage::frame_length); }
    void tap(QPointF point)
    {
        stage.pointer_move(point);
        stage.pointer_press();
        stage.pointer_release();
    }

    stage::Clock clock;
    support::FakePorts ports{clock};
    stage::Stage stage{clock, ports.device};
    stage::Node& root = stage.root();
};

TEST_F(Kit, APulsingButtonNeverFlickersThroughItsIdleFrame)
{
    auto& button = root.add<Button>({}, {}, ButtonDesign{.frames = frames::pulsing()});
    button.play();
    // Three full rounds, looked at after every frame, so that the jump from the last frame back to
    // the start is covered, where frame 1 could slip in.
    for (int i = 0; i < 3 * button.frame_count(); ++i) {
        pass_frames(1);
        ASSERT_NE(button.frame(), 1);
    }
    EXPECT_TRUE(button.playing());
}

TEST_F(Kit, ASmallOrDimmedButtonStillTakesAFingersTapUnlessAnOverlayCoversIt)
{
    auto& box = root.add<Button>({}, {100, 100}, check_box());
    auto& overlay = root.add<Overlay>({}, {}, notice::network_error());
    int clicks = 0;
    box.on_click = [&] { ++clicks; };
    box.set_dimmed(true);

    // A point 21 to the right of the box's origin and 21 above it. The overlay exists already but
    // has not been shown, so it must not take this tap.
    tap({121, 79});
    EXPECT_EQ(clicks, 1);

    overlay.show();
    tap({100, 100});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Kit, AWaitingPopStandsUntilItIsPlayedOutAndThenRestsHidden)
{
    auto& pop = root.add<Pop>({}, {}, PopFrames{.entered = 10, .last = 20, .waits = true});
    pop.goto_and_play(2);
    // Far more frames than the entrance needs: the pop has to stop at frame 10 by itself and stay
    // visible.
    pass_frames(100);
    EXPECT_TRUE(pop.visible());
    EXPECT_EQ(pop.frame(), 10);
    EXPECT_EQ(pop.body().opacity(), 1);

    pop.goto_and_play(11);
    // Nine frames from 11 reach the last one, 20, where the pop hides, stops and goes back to
    // frame 1.
    pass_frames(9);
    EXPECT_FALSE(pop.visible());
    EXPECT_FALSE(pop.playing());
    EXPECT_EQ(pop.frame(), 1);
}

TEST_F(Kit, ARackReportsEachChoiceOnceAndOnlyWhileArmed)
{
    auto& rack = root.add<ChipRack>({}, {400, 400}, RackDesign{.values = {5, 10, 50}});
    const QPointF last_chip = rack.chips().back()->to_stage({});
    std::vector<int> chosen;
    const auto note = [&](int value) { chosen.push_back(value); };

    rack.arm(ChipRack::Trigger::click, note);
    // Arming again replaces the first trigger. If both stayed, the single tap would report 50
    // twice, once for the press and once for the click.
    rack.arm(ChipRack::Trigger::press, note);
    tap(last_chip);
    rack.disarm();
    tap(last_chip);
    EXPECT_THAT(chosen, testing::ElementsAre(50));
}

TEST_F(Kit, AStakeChipShowsTheLargestDenominationThatItsAmountReaches)
{
    auto& chip = root.add<StakeChip>({}, {}, 20, "txt", std::vector{2, 5, 100});
    // With 2, 5 and 100, an amount equal to a denomination reaches it: 4 stays on frame 1 and 5
    // moves to frame 2. An amount of 1 reaches none and still shows frame 1, and beyond 100 the
    // last frame stays.
    for (const auto& [amount, frame] : {std::pair{1, 1}, {4, 1}, {5, 2}, {99, 2}, {100, 3}, {1'000'000, 3}}) {
        chip.set_amount(amount);
        EXPECT_EQ(chip.frame(), frame) << amount;
        EXPECT_EQ(chip.text().text(), QString::number(amount));
    }
}

TEST(Segments, EachReachesHalfwayToItsNeighboursInWhateverOrderAndTurnTheyAreGiven)
{
    // Brought into one turn, the angles are 350, 180 and 30, so the borders lie at 10, 105 and 265
    // degrees. The probes sit one degree to either side of each, and the index found is that of
    // the order given.
    const std::vector<Span> spans = spans_of({{.angle = 350}, {.angle = -180}, {.angle = 390}});
    const auto segment_at = [&](double degrees) {
        // Collects every match, so that an overlap fails as surely as a gap.
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < spans.size(); ++i)
            if (sector(50, 100, spans[i]).contains(polar(75, degrees)))
                found.push_back(i);
        return found;
    };
    for (const auto& [degrees, index] :
         {std::pair{9, 0U}, {11, 2U}, {104, 2U}, {106, 1U}, {264, 1U}, {266, 0U}})
        EXPECT_THAT(segment_at(degrees), testing::ElementsAre(index)) << degrees;
}

/// The lowest row of light ink in the column of a label at the top of `face`, between the radii
/// `outer` and `inner`, in pixels. The face is dark, so only the label's own ink is light.
int lowest_ink(const stage::Art& face, double outer, double inner, double column_width)
{
    // Rows are counted from the wheel's centre, so those above it are negative and a greater
    // result lies lower. With radii 180 and 100 the image is 760 pixels wide, and rows -360 to
    // -201 are searched. The radii are scaled by the zoom, while column_width is already in pixels
    // and reaches that far to both sides.
    constexpr double zoom = 2;
    const int side = static_cast<int>(2 * outer * zoom) + 40;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(side / 2.0, side / 2.0);
    painter.scale(zoom, zoom);
    face.draw(painter);
    painter.end();
    // Below any row that can be found, so a label without light ink stands out clearly.
    int lowest = -side;
    for (int y = static_cast<int>(side / 2.0 - outer * zoom); y < side / 2.0 - inner * zoom; ++y)
        for (int x = static_cast<int>(side / 2.0 - column_width); x < side / 2.0 + column_width; ++x)
            if (image.pixelColor(x, y).lightness() > 180)
                lowest = std::max(lowest, y - side / 2);
    return lowest;
}

TEST_F(Kit, ARimInTwoLayersLooksAsInOne)
{
    const stage::Art cloth{QRectF(0, 0, 1366, 768), [](QPainter& painter) {
                               painter.fillRect(QRectF(0, 0, 1366, 768), QColor(0x2e7d4f));
                           }};
    root.add("cloth", {}, cloth);
    stage::Node& one = root.add("one", {300, 300}, wheel_rim_art(108, 12));
    // A deep copy, so the second render cannot change the first picture.
    const QImage whole = stage.render({1366, 768}).image.copy();
    // Hidden so that the second picture shows the two layers alone, over the same cloth.
    one.hide();
    const WheelRim parts = wheel_rim_parts(108, 12);
    EXPECT_TRUE(parts.well.drawn_live);
    stage::Node& two = root.add("two", {300, 300});
    two.decorate(parts.well);
    two.decorate(parts.band);
    const QImage layered = stage.render({1366, 768}).image;
    // Blending in two steps can round differently from blending in one, hence the small allowance.
    EXPECT_LE(support::largest_difference(whole, layered, QRect(150, 150, 300, 310)), 4);
}

TEST(WheelLabels, ALone6Or9IsMarkedUnderneathSoThatItCannotBeReadUpsideDown)
{
    const QColor night(0x15171c);
    const auto number_face = [&](const QString& label) {
        return wheel_face_art(
            {.segments = evenly_spaced({{label, night}, {"", night}, {"", night}, {"", night}}),
             .radius = 200,
             .text_size = 40});
    };
    const RouletteRadii radii = RouletteRadii::of_rim(240);
    const auto roulette_face = [&](const QString& label) {
        return roulette_face_art(
            radii, evenly_spaced({{label, night}, {"", night}, {"", night}, {"", night}}), night);
    };
    // Measured against an 8 painted the same way, so the place and size of the text cancel out and
    // what remains is the mark below the digit. At a zoom of 2, a drop of 4 pixels is 2 units on
    // the wheel.
    const auto drop = [](const auto& face, const QString& label, double outer, double inner, double width) {
        return lowest_ink(face(label), outer, inner, width) - lowest_ink(face("8"), outer, inner, width);
    };
    for (const QString label : {"6", "9"}) {
        EXPECT_GE(drop(number_face, label, 180, 100, 30), 4) << label.toStdString();
        EXPECT_GE(drop(roulette_face, label, radii.numbers - 3, radii.pockets + 2, 16), 3)
            << label.toStdString();
    }
    // These must stay unmarked, even where a 6 or 9 stands beside another digit. The column is
    // twice as wide here, to take in both digits.
    for (const QString label : {"0", "3", "16", "19", "69"})
        EXPECT_LE(drop(number_face, label, 180, 100, 60), 1) << label.toStdString();
}

} // namespace
} // namespace quelmarin::ui
