/*
 * Steps the two spin calculations frame by frame, without a client, and checks when and at which
 * angle the wheels stop.
 */
#include "games/coupon_wheels/digits/digit_rules.h"
#include "games/coupon_wheels/target/target_rules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quelmarin::games::coupon_wheels {
namespace {

TEST(TargetSpin, EndsOnFrame121JustShortOfTheNumber)
{
    constexpr std::array rests{39, 3, -33, -69, -105, -141, -177, 147, 111, 75};
    for (int number = 0; number < target::number_count; ++number) {
        target::Spin spin(number);
        // Starts at 1 to count the last step, the one that returns false.
        int frames = 1;
        while (spin.step())
            ++frames;
        EXPECT_EQ(frames, 121);
        // remainder folds the difference into -180 to 180, so whole turns drop out and 3 degrees
        // short remains.
        EXPECT_NEAR(std::remainder(spin.rotation() - rests[number], 360), -3, 1e-6);
        EXPECT_EQ(std::remainder(target::rest_angle(number) - rests[number], 360), 0);
    }
}

TEST(DigitSpin, LocksTheWheelsInTurnOnEveryResult)
{
    for (int result = 0; result < digits::result_count; ++result) {
        digits::Spin spin(result, {1, 1, 1});
        const int hundreds = result / 100;
        // For 907 these are -324, 0 and -252.
        const digits::Angles rest{-36.0 * hundreds, -36.0 * (result / 10 % 10), -36.0 * (result % 10)};
        std::array<int, 3> last_astir{};
        for (int frame = 1; spin.step(); ++frame) {
            for (std::size_t wheel = 0; wheel < rest.size(); ++wheel)
                if (spin.angles()[wheel] != rest[wheel])
                    last_astir[wheel] = frame;
            if (frame == 37) {
                ASSERT_EQ(spin.angles(), (digits::Angles{rest[0] - 9, rest[1] + 9, rest[2] - 9}));
            }
        }
        // The wheels lock one frame later, on 87, 142 and 167, the last being the digit game's
        // spin_frames.
        ASSERT_EQ(last_astir, (std::array{86, 141, 166}));
        ASSERT_EQ(spin.angles(), rest);
    }
}

} // namespace
} // namespace quelmarin::games::coupon_wheels
