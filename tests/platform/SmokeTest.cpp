/*
 * Checks that a new engine can run one frame and counts it.
 */
#include <gtest/gtest.h>
#include "platform/Engine.h"
TEST(Smoke, EngineRunsAFrame) {
    ta::Engine e;
    e.frame(1.0 / 60);
    EXPECT_EQ(e.time().frameCount, 1u);
}
