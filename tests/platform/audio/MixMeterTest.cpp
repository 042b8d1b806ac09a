// The mix meter: which samples count as full scale, as pinned at the ceiling, as sound at all.
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/MixMeter.h"

namespace ta {
namespace {

TEST(MixMeter, CountsFullScaleCeilingAndSoundBySampleLevel) {
    struct Case {
        float sample;
        bool fullScale, atCeiling, sounding;
    };
    // Levels go by magnitude, so -0.89 pins like 0.89 would. 0.8899 still counts as at the 0.89
    // ceiling, so the match has a little slack below it, and 0.999 already counts as full scale
    // while 0.95 does not.
    const Case cases[] = {
        {0.0f, false, false, false},  {0.5f, false, false, true},  {-0.89f, false, true, true},
        {0.8899f, false, true, true}, {0.95f, false, true, true},  {0.999f, true, true, true},
        {-1.0f, true, true, true},    {1.7f, true, true, true},
    };
    for (const Case& c : cases) {
        // A new meter for each row keeps every count at 0 or 1.
        MixMeter m(0.89f);
        m.add(c.sample);
        EXPECT_EQ(m.atFullScale(), c.fullScale ? 1u : 0u) << c.sample;
        EXPECT_EQ(m.atCeiling(), c.atCeiling ? 1u : 0u) << c.sample;
        EXPECT_EQ(m.sounding(), c.sounding ? 1u : 0u) << c.sample;
    }
}

TEST(MixMeter, SharesAndPeakOverABuffer) {
    MixMeter m(0.89f);
    EXPECT_EQ(m.fullScaleShare(), 0.0) << "nothing counted yet";
    // Only -1.0 is at full scale, 1 of 4; it and 0.89 reach the ceiling, 2 of 4.
    const std::vector<float> buffer{0.1f, -1.0f, 0.3f, 0.89f};
    m.add(buffer.data(), buffer.size());
    EXPECT_EQ(m.samples(), 4u);
    EXPECT_DOUBLE_EQ(m.fullScaleShare(), 0.25);
    EXPECT_DOUBLE_EQ(m.ceilingShare(), 0.5);
    EXPECT_FLOAT_EQ(m.peak(), 1.0f);
}

} // namespace
} // namespace ta
