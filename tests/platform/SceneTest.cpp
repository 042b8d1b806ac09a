// Scene loads: what survives, when the swap happens, and background loads in stages.
#include <gtest/gtest.h>

#include "platform/Engine.h"

namespace ta {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Each root becomes a stage of its own, so a scene with three names is built in three stages. A
// stage copies its name because it runs after this function's list is gone.
SceneDefinition sceneWithRoots(const std::string& name, int index, std::vector<std::string> roots) {
    SceneDefinition s{name, index, {}};
    for (auto& r : roots)
        s.stages.push_back([r](Engine& e) { e.createObject(r); });
    return s;
}

// The engine is a member, so it exists before the constructor body registers the scenes. Each test
// gets a fresh engine with index 0 and 1 taken.
struct SceneFixture : ::testing::Test {
    Engine engine;
    SceneFixture() {
        engine.scenes().registerScene(sceneWithRoots("StartScene", 0, {"Menu"}));
        engine.scenes().registerScene(sceneWithRoots("Battle", 1, {"MainGame", "Lights", "Arena"}));
    }
};

TEST_F(SceneFixture, LoadReplacesAtTheEndOfTheFrameAndKeepsSurvivors) {
    ASSERT_TRUE(engine.scenes().loadNow("StartScene"));
    GameObject* bridge = engine.createObject("Bridge");
    engine.dontDestroyOnLoad(bridge);
    // A plain pointer would dangle after the swap. The Ref turns false when its object is
    // destroyed, so it can be tested on both sides of the frame.
    Ref<GameObject> menu(engine.find("Menu"));
    ASSERT_TRUE(menu);
    ASSERT_TRUE(engine.scenes().loadScene(1));
    EXPECT_TRUE(menu);  // not before the end of the frame
    engine.frame(kFrame);
    EXPECT_FALSE(menu);
    EXPECT_NE(engine.find("Bridge"), nullptr);
    EXPECT_NE(engine.find("MainGame"), nullptr);
    EXPECT_EQ(engine.scenes().activeSceneName(), "Battle");
    // The bridge that was kept plus the three roots of Battle; the menu is gone.
    EXPECT_EQ(engine.objectCount(), 4u);
}

TEST_F(SceneFixture, UnknownSceneIsRefused) {
    EXPECT_FALSE(engine.scenes().loadScene("Nowhere"));
    EXPECT_FALSE(engine.scenes().loadScene(9));
    // The asynchronous form reports an unknown scene with a null operation, so a caller has to
    // check it before asking for progress.
    EXPECT_EQ(engine.scenes().loadSceneAsync(9), nullptr);
}

TEST_F(SceneFixture, AsyncLoadRisesMonotonicallyToNineTenthsThenCompletes) {
    engine.scenes().loadNow("StartScene");
    auto op = engine.scenes().loadSceneAsync(1);
    ASSERT_NE(op, nullptr);
    std::vector<float> seen;
    int frames = 0;
    // The cap of 100 frames turns a load that never finishes into a failed assertion below instead
    // of a test that hangs.
    while (!op->isDone() && frames < 100) {
        engine.frame(kFrame);
        ++frames;
        seen.push_back(op->progress());
        if (!op->isDone()) {
            EXPECT_LE(op->progress(), 0.9f);
            EXPECT_NE(engine.find("Menu"), nullptr);   // the old scene runs until the swap
            EXPECT_EQ(engine.find("MainGame"), nullptr);  // built out of sight
        }
    }
    ASSERT_TRUE(op->isDone());
    EXPECT_GT(frames, 2);  // really over several frames
    // Neighbouring values may be equal, since a frame need not move the progress; it just must not
    // fall.
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(engine.find("Menu"), nullptr);
    EXPECT_NE(engine.find("Arena"), nullptr);
}

TEST_F(SceneFixture, StagedObjectsWakeOnlyWhenSwappedIn) {
    int awakened = 0;
    struct Waker : Component {
        int* count = nullptr;
        void awake() override { ++*count; }
    };
    engine.scenes().registerScene(SceneDefinition{"Woken", 2, {[&](Engine& e) {
        // The pointer is set after addComponent has returned, so an awake that ran inside that
        // call would write through null. Staging must hold awake back until the swap.
        e.createObject("w")->addComponent<Waker>()->count = &awakened;
    }}});
    auto op = engine.scenes().loadSceneAsync(2);
    engine.frame(kFrame);
    // One frame of loading must not wake anything, whether or not the stage has been built by
    // then.
    EXPECT_EQ(awakened, 0);
    while (!op->isDone()) engine.frame(kFrame);
    EXPECT_EQ(awakened, 1);
}

} // namespace
} // namespace ta
