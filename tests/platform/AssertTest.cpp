// The engine's assertions: a broken invariant stops the program and says where and why.
#include <gtest/gtest.h>

#include "platform/Assert.h"
#include "platform/Engine.h"

namespace ta {
namespace {

// Death tests that run a failing statement in a child process and match what it prints, so the
// test runner itself survives. They are skipped when TA_ASSERTS_ON is false, and the threadsafe
// style starts the child by running the test binary again.
struct Assertions : ::testing::Test {
    void SetUp() override {
        if (!TA_ASSERTS_ON) GTEST_SKIP() << "assertions are off in this build";
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
};

TEST_F(Assertions, ReportFileLineAndMessage) {
    EXPECT_DEATH(TA_ASSERT(1 + 1 == 3, "arithmetic broke"),
                 "AssertTest\\.cpp:[0-9]+: assertion failed: arithmetic broke \\(1 \\+ 1 == 3\\)");
}

TEST_F(Assertions, AStaleRefDereferencedStops) {
    // The frame matters: destroy alone leaves the object in place until the frame ends.
    EXPECT_DEATH(
        {
            Engine engine;
            GameObject* o = engine.createObject("Gone");
            Ref<GameObject> ref = o;
            engine.destroy(o);
            engine.frame(1.0 / 60);
            (void)ref->name();
        },
        "a null or stale Ref dereferenced");
}

TEST_F(Assertions, GameCodeOutsideAnEngineStops) {
    ASSERT_FALSE(Engine::hasCurrent());
    EXPECT_DEATH((void)Engine::current(), "no current engine");
}

} // namespace
} // namespace ta
