// Tweens of anchored position and scale: timing, eases, replacement, and the end of their target.
#include "UiTestScene.h"
#include "platform/tween/TweenService.h"

namespace ta::testing {
namespace {

struct EaseCase {
    Ease ease;
    // The time fraction may lie outside 0 to 1; two of the cases do this on purpose.
    float at, expected;
};

class Eases : public ::testing::TestWithParam<EaseCase> {};

TEST_P(Eases, ShapeTheProgress) {
    EXPECT_NEAR(applyEase(GetParam().ease, GetParam().at), GetParam().expected, 1e-5f);
}

// OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75. The last two cases check that progress is clamped first:
// unclamped, OutQuad at -1 would give -3.
INSTANTIATE_TEST_SUITE_P(
    Curves, Eases,
    ::testing::Values(EaseCase{Ease::OutQuad, 0.5f, 0.75f}, EaseCase{Ease::InQuad, 0.5f, 0.25f},
                      EaseCase{Ease::InOutQuad, 0.25f, 0.125f}, EaseCase{Ease::InOutQuad, 0.75f, 0.875f},
                      EaseCase{Ease::OutCubic, 0.5f, 0.875f}, EaseCase{Ease::InOutSine, 0.5f, 0.5f},
                      EaseCase{Ease::Linear, 2.0f, 1.0f}, EaseCase{Ease::OutQuad, -1.0f, 0.0f}));

// A curve that missed 1 at its end would leave a tween short of its target. OutBack may overshoot
// in between, but not here.
TEST(EaseEnds, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                   Ease::InOutCubic, Ease::InOutSine, Ease::OutBack}) {
        EXPECT_NEAR(applyEase(e, 0.0f), 0.0f, 1e-6f) << static_cast<int>(e);
        EXPECT_NEAR(applyEase(e, 1.0f), 1.0f, 1e-6f) << static_cast<int>(e);
    }
}

class TweenTest : public UiScene {
protected:
    TweenTest() {
        star = image("Star", {0, 0}, {50, 50});
        rt = star->getComponent<RectTransform>();
        rt->setAnchoredPosition({0, 0});
    }
    GameObject* star = nullptr;
    // Belongs to star, so neither pointer may be used once the object is destroyed.
    RectTransform* rt = nullptr;
};

TEST_F(TweenTest, ReachesItsTargetAtItsDurationWithOutQuad) {
    bool done = false;
    // No ease is passed, so this also pins OutQuad as the default. At 60 frames a second, 0.5
    // seconds take 30 frames: after 15, x is 0.75 * 20 = 15; after 29 it is not yet done.
    Tween::anchorPos(*rt, {20, 188}, 0.5).onComplete([&] { done = true; });
    for (int i = 0; i < 15; ++i) frame();
    EXPECT_NEAR(rt->anchoredPosition().x, 15.0f, 1e-3f);  // half the time, three quarters of the way
    EXPECT_NEAR(rt->anchoredPosition().y, 141.0f, 1e-3f);
    for (int i = 0; i < 14; ++i) frame();
    EXPECT_FALSE(done);
    frame();
    EXPECT_TRUE(done);
    EXPECT_EQ(rt->anchoredPosition(), glm::vec2(20, 188));
    EXPECT_EQ(engine.service<TweenService>().activeCount(), 0u);
}

TEST_F(TweenTest, RequestedAgainReplacesTheRunningOne) {
    int firstDone = 0;
    Tween::anchorPos(*rt, {100, 0}, 1.0, Ease::Linear).onComplete([&] { ++firstDone; });
    TweenHandle scale = Tween::scale(star->transform(), glm::vec3(0.9f), 1.0, Ease::Linear);
    engine.runFor(0.5);
    EXPECT_NEAR(rt->anchoredPosition().x, 50.0f, 1e-3f);
    // Starts at (50, 0), so halfway it must be at (25, 50). Starting again from the origin would
    // give x = 0.
    Tween::anchorPos(*rt, {0, 100}, 0.5, Ease::Linear);  // from where it is now
    engine.runFor(0.25);
    EXPECT_NEAR(rt->anchoredPosition().x, 25.0f, 1e-3f);
    EXPECT_NEAR(rt->anchoredPosition().y, 50.0f, 1e-3f);
    EXPECT_TRUE(scale.active());  // the other property is left alone
    engine.runFor(0.5);
    EXPECT_EQ(rt->anchoredPosition(), glm::vec2(0, 100));
    // The replaced tween never reports completion, even though its full second has passed by now.
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(star->transform().localScale(), glm::vec3(0.9f));
}

TEST_F(TweenTest, DestroyedTargetEndsItsTweens) {
    bool done = false;
    TweenHandle move = Tween::anchorPos(*rt, {100, 0}, 0.5).onComplete([&] { done = true; });
    Tween::scale(star->transform(), glm::vec3(2.0f), 0.5);
    engine.runFor(0.2);
    engine.destroy(star);
    // Runs past the moment both tweens would have ended, so a late callback or a leftover entry
    // would show up.
    engine.runFor(0.5);
    EXPECT_FALSE(done);
    EXPECT_FALSE(move.active());
    EXPECT_EQ(engine.service<TweenService>().activeCount(), 0u);
}

TEST_F(TweenTest, DelayAndPausedTime) {
    engine.time().timeScale = 0.0f;
    // Runs on real time despite the zero time scale: 0.1 seconds of delay and 0.2 of movement, so
    // it is untouched at 0.1 and finished at 0.3.
    Tween::scale(star->transform(), glm::vec3(0.5f), 0.2).setIgnoreTimeScale(true).setDelay(0.1);
    TweenHandle frozen = Tween::anchorPos(*rt, {10, 10}, 0.2);
    engine.runFor(0.1);
    EXPECT_EQ(star->transform().localScale(), glm::vec3(1.0f));
    engine.runFor(0.2);
    EXPECT_EQ(star->transform().localScale(), glm::vec3(0.5f));
    EXPECT_TRUE(frozen.active());
    EXPECT_EQ(rt->anchoredPosition(), glm::vec2(0, 0));
    // Jumps straight to the end value, even though scaled time stands still.
    frozen.complete();
    EXPECT_EQ(rt->anchoredPosition(), glm::vec2(10, 10));
}

} // namespace
} // namespace ta::testing
