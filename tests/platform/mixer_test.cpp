#include "platform/mixer.h"

#include <gmock/gmock.h>

namespace quelmarin::platform {
namespace {

using testing::ElementsAre;

TEST(Mixer, RepeatsAddsClipsAndStops)
{
    const std::int16_t ramp[] = {1, 2, 3};
    const std::int16_t loud[] = {32767, -30};
    std::array<std::int16_t, 4> output;
    Mixer mixer;
    mixer.play(1, {ramp, 3}, 2);
    mixer.play(2, {loud, 2}, 100);
    mixer.play(3, {}, 1);

    mixer.mix(output);
    EXPECT_THAT(output, ElementsAre(32767, -28, 32767, -29));

    mixer.stop(2);
    mixer.mix(output);
    EXPECT_THAT(output, ElementsAre(2, 3, 0, 0));
    EXPECT_TRUE(mixer.silent());
}

} // namespace
} // namespace quelmarin::platform
