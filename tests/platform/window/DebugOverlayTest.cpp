// The F3 overlay's numbers: averaged over a second, steps counted from the engine's counter.
#include <gtest/gtest.h>

#include "platform/window/DebugOverlay.h"

namespace ta {
namespace {

TEST(DebugOverlay, AveragesOverAWholeSecond) {
    DebugOverlay overlay;
    EXPECT_FALSE(overlay.visible());
    overlay.toggle();
    EXPECT_TRUE(overlay.visible());

    // 60 frames of 1/60 s with a fixed step of 0.02 s: 50 steps a second, as the engine takes them.
    unsigned long long counter = 1000;
    double accumulated = 0;
    for (int i = 0; i < 60; ++i) {
        accumulated += 1.0 / 60.0;
        while (accumulated >= 0.02 - 1e-9) {
            accumulated -= 0.02;
            ++counter;
        }
        overlay.recordFrame(1.0 / 60.0, counter, 210, 14);
    }
    EXPECT_NEAR(overlay.frameMilliseconds(), 1000.0 / 60.0, 0.01);
    EXPECT_NEAR(overlay.framesPerSecond(), 60.0, 0.1);
    EXPECT_NEAR(overlay.fixedStepsPerSecond(), 50.0, 1.0);  // the first frame has no earlier counter
    EXPECT_EQ(overlay.objects(), 210u);
    EXPECT_EQ(overlay.drawCalls(), 14);
    const auto lines = overlay.lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].find("16.67 ms"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("50"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("210"), std::string::npos);
    EXPECT_NE(lines[3].find("14"), std::string::npos);
}

TEST(DebugOverlay, ShowsTheFirstFramesAloneAndSurvivesOddInput) {
    DebugOverlay overlay;
    overlay.recordFrame(0.1, 5, 1, 1);
    EXPECT_NEAR(overlay.frameMilliseconds(), 100.0, 1e-9);
    overlay.recordFrame(0.05, 8, 1, 1);
    EXPECT_NEAR(overlay.fixedStepsPerSecond(), 60.0, 1e-9);  // 3 steps in 0.05 s
    overlay.recordFrame(-1.0, 2, 1, 1);                       // a counter that went back (new engine)
    overlay.recordFrame(0.0, 2, 1, 1);
    EXPECT_GE(overlay.fixedStepsPerSecond(), 0.0);
}

} // namespace
} // namespace ta
