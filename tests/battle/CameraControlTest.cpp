// The battle camera rig: following the player's tank and shaking on hits.
#include <gtest/gtest.h>

#include "battle/CameraControl.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "state/GeneralScript.h"

namespace ta {
namespace {

constexpr double kFrame = 1.0 / 60.0;

struct RigFixture : ::testing::Test {
    Engine engine;
    CameraControl* rig = nullptr;
    Transform* camera = nullptr;

    RigFixture() {
        GeneralScript::restoreInitialValues();
        engine.build([&] {
            GameObject* r = engine.createObject("CameraRig");
            GameObject* cam = engine.createObject("ArenaCamera", &r->transform());
            cam->transform().setLocalPosition({0, 5, -4});
            cam->addComponent<Camera>();
            rig = r->addComponent<CameraControl>();
            camera = &cam->transform();
        });
        r().setPosition({0, 30, 0});
    }
    ~RigFixture() override { GeneralScript::restoreInitialValues(); }
    Transform& r() { return rig->transform(); }
};

TEST_F(RigFixture, FollowsThePlayerAtItsOwnHeightWithTheNarrowLens) {
    GameObject* tank = engine.createObject("Tank");
    tank->transform().setPosition({10, 0, -4});
    rig->player = &tank->transform();
    GeneralScript::modePlayer = 2;  // no controller to read the player from: keep the one set
    engine.runFor(3.0);
    EXPECT_NEAR(r().position().x, 10, 0.01);
    EXPECT_NEAR(r().position().z, -4, 0.01);
    EXPECT_FLOAT_EQ(r().position().y, 30);
    EXPECT_FLOAT_EQ(camera->gameObject().getComponent<Camera>()->fieldOfView(), CameraControl::kFieldOfView);
}

TEST_F(RigFixture, TwoHitsMakeOneShakeThatRestsWhereTheSecondHitFoundTheCamera) {
    engine.frame(kFrame);
    const glm::vec3 rest = camera->localPosition();
    rig->Shake();
    int frames = 0;
    glm::vec3 atSecondHit{};
    for (; rig->shouldShake && frames < 120; ++frames) {
        if (frames == 6) {  // 0.1 s later
            atSecondHit = camera->localPosition();
            rig->Shake();
        }
        engine.frame(kFrame);
        if (rig->shouldShake && frames < 6) {
            EXPECT_LE(glm::distance(camera->localPosition(), rest), rig->power + 1e-4f);
        }
    }
    // 0.5 s of budget used at twice the frame time: one shake of 0.25 s from the first hit.
    EXPECT_NEAR(frames, 16, 1);
    EXPECT_EQ(camera->localPosition(), atSecondHit);
    EXPECT_FLOAT_EQ(rig->duration, rig->initialDuration);
}

} // namespace
} // namespace ta
