#include "platform/touch.h"
#include "recording_surface.h"

#include <gmock/gmock.h>

namespace quelmarin::platform {
namespace {

using testing::ElementsAre;

struct Touch : testing::Test {
    RecordingSurface surface;
    TouchPointer touch{surface};
};

TEST_F(Touch, AQuickTapIsAClick)
{
    touch.finger_down(7, {10, 20});
    touch.finger_up(7);
    touch.end_hold();
    EXPECT_THAT(surface.input, ElementsAre("move 10,20", "press", "release", "leave"));
}

TEST_F(Touch, TwoFingersAreTheRightButtonAndNeverPress)
{
    touch.finger_down(1, {10, 20});
    touch.finger_move(1, {13, 22});
    touch.finger_down(2, {90, 20});
    touch.end_hold();
    touch.finger_up(1);
    touch.finger_down(3, {50, 50});
    touch.finger_move(2, {300, 20});
    touch.finger_up(2);
    touch.finger_up(3);
    EXPECT_THAT(surface.input, ElementsAre("move 10,20", "right", "leave"));
}

TEST_F(Touch, ADragPressesWhereItBeganWithoutWaiting)
{
    touch.finger_down(1, {10, 20});
    touch.finger_move(1, {10, 60});
    EXPECT_THAT(surface.input, ElementsAre("move 10,20", "press", "move 10,60"));
}

TEST_F(Touch, ALateSecondFingerIsIgnored)
{
    touch.finger_down(1, {10, 20});
    touch.end_hold();
    touch.finger_down(2, {90, 20});
    touch.finger_move(2, {200, 20});
    touch.finger_up(2);
    EXPECT_THAT(surface.input, ElementsAre("move 10,20", "press"));
}

TEST_F(Touch, ACancelledTouchIsNoClick)
{
    touch.finger_down(1, {10, 20});
    touch.cancel();
    touch.end_hold();
    touch.finger_down(1, {30, 40});
    touch.end_hold();
    touch.cancel();
    EXPECT_THAT(surface.input, ElementsAre("move 10,20", "leave", "move 30,40", "press", "leave", "release"));
}

} // namespace
} // namespace quelmarin::platform
