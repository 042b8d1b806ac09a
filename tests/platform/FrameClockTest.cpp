// The fixed-step accumulator and engine time.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/Engine.h"

namespace ta {
namespace {

// Checks how frame time turns into fixed steps of 0.02 s, how engine time reacts to stalls and
// scaling, and what the random generator's ranges include. StepCounter counts the fixed updates an
// engine delivers and keeps the delta seen in the last one.
class StepCounter : public Component {
public:
    int steps = 0;
    float lastDelta = 0;
    void fixedUpdate() override {
        ++steps;
        lastDelta = Time::deltaTime();
    }
};

class FixedStepsPerSecond : public ::testing::TestWithParam<int> {};

TEST_P(FixedStepsPerSecond, FiftyStepsPerSimulatedSecond) {
    Engine engine;
    auto* counter = engine.createObject("c")->addComponent<StepCounter>();
    const int fps = GetParam();
    // Three simulated seconds at 50 steps each give 150 at any frame rate; one step may fall
    // either side through rounding.
    for (int i = 0; i < fps * 3; ++i) engine.frame(1.0 / fps);
    EXPECT_NEAR(counter->steps, 150, 1);
    // Inside a fixed update the delta is the step length, not the frame's, which is about 0.033 at
    // 30 fps.
    EXPECT_FLOAT_EQ(counter->lastDelta, 0.02f);
}
INSTANTIATE_TEST_SUITE_P(Rates, FixedStepsPerSecond, ::testing::Values(30, 60, 144));

TEST(FixedStepClock, CapsALongFrameAndKeepsTheRemainder) {
    FixedStepClock clock;
    // 0.05 s holds two steps of 0.02 s and leaves 0.01 s for the next call.
    EXPECT_EQ(clock.advance(0.05), 2);
    EXPECT_NEAR(clock.remainder(), 0.01, 1e-9);
    EXPECT_EQ(clock.advance(-1.0), 0);
    EXPECT_EQ(clock.advance(std::nan("")), 0);
}

TEST(EngineTime, StallIsCappedAtAThirdOfASecond) {
    Engine engine;
    auto* counter = engine.createObject("c")->addComponent<StepCounter>();
    engine.frame(5.0);
    // The 5 s frame is cut to 0.3333 s, and 0.3333 / 0.02 is 16.67, so 16 whole steps run.
    EXPECT_EQ(counter->steps, 16);  // 1/3 s of 0.02 s steps
    EXPECT_NEAR(engine.time().deltaTime, 1.0 / 3.0, 1e-9);
}

TEST(EngineTime, TimeScaleZeroFreezesScaledTimeAndSteps) {
    Engine engine;
    auto* counter = engine.createObject("c")->addComponent<StepCounter>();
    engine.time().timeScale = 0;
    engine.runFor(1.0);
    EXPECT_EQ(counter->steps, 0);
    EXPECT_EQ(engine.time().time, 0.0);
    EXPECT_NEAR(engine.time().unscaledTime, 1.0, 1e-6);
}

TEST(RandomDraws, IntegerExcludesTheUpperEndFloatIncludesBoth) {
    RandomGenerator rng(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = rng.range(0, 4);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 4);
        seen.insert(v);
        // Float arguments pick the overload that may return its upper end, hence ASSERT_LE below.
        const float f = rng.range(-0.5f, 0.5f);
        ASSERT_GE(f, -0.5f);
        ASSERT_LE(f, 0.5f);
        ASSERT_LE(glm::length(rng.insideUnitSphere()), 1.0f + 1e-6f);
    }
    EXPECT_EQ(seen.size(), 4u);
    // An empty or reversed integer range returns its first argument.
    EXPECT_EQ(rng.range(3, 3), 3);
    EXPECT_EQ(rng.range(5, 2), 5);
}

TEST(RandomDraws, SameSeedSameSequence) {
    RandomGenerator a(7), b(7);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.range(0, 1000), b.range(0, 1000));
}

} // namespace
} // namespace ta
