// The battle camera rig: following the player's tank and shaking on hits.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/CameraControl.h"
#include "battle/FightCamera.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "state/GeneralScript.h"
#include "state/TestBattle.h"

namespace ta {
namespace {

// Builds small camera rigs in a bare engine, moves their targets and checks where the cameras
// settle after a few simulated seconds. CameraControl is tried in the open, under shakes, in a
// demo battle and against the walls of a floor; FightCamera between four corner markers. The
// battle mode in GeneralScript decides what CameraControl follows: in Campaign mode, with no
// battle controller present, the player set by hand stays, while Demo takes the tanks of a
// TestBattle. That mode is static, so the CameraControl fixtures reset it before and after use.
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
        // The follow tests expect this height back unchanged: the rig moves in x and z only.
        r().setPosition({0, 30, 0});
    }
    ~RigFixture() override { GeneralScript::restoreInitialValues(); }
    Transform& r() { return rig->transform(); }
};

TEST_F(RigFixture, FollowsThePlayerAtItsOwnHeightWithTheNarrowLens) {
    GameObject* tank = engine.createObject("Tank");
    tank->transform().setPosition({10, 0, -4});
    rig->player = &tank->transform();
    GeneralScript::setMode(BattleMode::Campaign);  // no controller to read the player from: keep the one set
    engine.runFor(3.0);
    EXPECT_NEAR(r().position().x, 10, 0.01);
    EXPECT_NEAR(r().position().z, -4, 0.01);
    EXPECT_FLOAT_EQ(r().position().y, 30);
    // The fixture sets no field of view, so this value has to come from the rig.
    EXPECT_FLOAT_EQ(camera->gameObject().getComponent<Camera>()->fieldOfView(), CameraControl::kFieldOfView);
}

TEST_F(RigFixture, TwoHitsMakeOneShakeThatRestsWhereTheSecondHitFoundTheCamera) {
    engine.frame(kFrame);
    const glm::vec3 rest = camera->localPosition();
    rig->Shake();
    int frames = 0;
    glm::vec3 atSecondHit{};
    // The cap of 120 frames keeps a shake that never ends from hanging the test; the count below
    // then fails. A second hit that restarted the budget would give about 6 + 15 = 21 frames, also
    // outside the tolerance.
    for (; rig->shouldShake && frames < 120; ++frames) {
        if (frames == 6) {  // 0.1 s later
            // Read just before the call, so this is exactly the place the second Shake finds,
            // already displaced by the first.
            atSecondHit = camera->localPosition();
            rig->Shake();
        }
        engine.frame(kFrame);
        // The distance from the first rest is bounded only until the second hit, because from then
        // on the shake has another resting place.
        if (rig->shouldShake && frames < 6) {
            EXPECT_LE(glm::distance(camera->localPosition(), rest), rig->power + 1e-4f);
        }
    }
    // 0.5 s of budget used at twice the frame time: one shake of 0.25 s from the first hit.
    EXPECT_NEAR(frames, 16, 1);
    // Exact equality: the end of the shake puts the stored place back rather than easing towards
    // it.
    EXPECT_EQ(camera->localPosition(), atSecondHit);
    // The budget is refilled, so the next hit gets a full shake.
    EXPECT_FLOAT_EQ(rig->duration, rig->initialDuration);
}

TEST_F(RigFixture, TheDemoBattleFramesTheMiddleOfItsActiveTanksAndTheCentreWithNone) {
    GeneralScript::setMode(BattleMode::Demo);
    testing::TestBattle* battle = nullptr;
    std::vector<GameObject*> tanks;
    engine.build([&] {
        battle = engine.createObject("MainGameBackground")->addComponent<testing::TestBattle>();
        for (glm::vec3 at : {glm::vec3(8, 0, 2), glm::vec3(-2, 0, 6), glm::vec3(30, 0, 30)}) {
            GameObject* t = engine.createObject("Tank");
            t->transform().setPosition(at);
            battle->targetTank.emplace_back(&t->transform());
            tanks.push_back(t);
        }
    });
    // The two left give x (8 - 2) / 2 = 3 and z (2 + 6) / 2 = 4. With the third counted, the mean
    // would be 12 and about 12.7.
    tanks[2]->setActive(false);  // a fallen tank is not framed
    engine.runFor(3.0);
    EXPECT_NEAR(r().position().x, 3, 0.01);
    EXPECT_NEAR(r().position().z, 4, 0.01);
    for (GameObject* t : tanks) t->setActive(false);
    engine.runFor(3.0);
    EXPECT_NEAR(r().position().x, 0, 0.01);
    EXPECT_NEAR(r().position().z, 0, 0.01);
    EXPECT_FLOAT_EQ(r().position().y, 30);
    // The demo framing works from the tank list and leaves no player set.
    EXPECT_EQ(rig->player.get(), nullptr);
}

// ---------------------------------------------------------------------------------------------
// The second follow camera
// ---------------------------------------------------------------------------------------------
struct FightCameraFixture : ::testing::Test {
    Engine engine;
    FightCamera* fight = nullptr;
    Camera* lens = nullptr;
    Transform* target = nullptr;

    FightCameraFixture() {
        engine.build([&] {
            GameObject* camObject = engine.createObject("FightCamera");
            camObject->transform().setPosition({0, 5, 0});
            lens = camObject->addComponent<Camera>();
            // The orthographic size is half the view's height, so the lens starts 32 units high.
            lens->setOrthographic(true);
            lens->setOrthographicSize(16);
            fight = camObject->addComponent<FightCamera>();
            fight->thisCam = lens;
            auto corner = [&](const char* name, glm::vec3 at) {
                GameObject* c = engine.createObject(name);
                c->transform().setPosition(at);
                return &c->transform();
            };
            // Height from 0 to 40, depth from 60 down to -60.
            fight->topRightPos = corner("TopRight", {0, 40, -60});
            // All four corners have x 0: they limit height (y) and depth (z), while x follows the
            // target freely.
            fight->bottomLeftPos = corner("BottomLeft", {0, 0, 60});
            fight->bottomRightPos = corner("BottomRight", {0, 0, -60});
            fight->topLeftPos = corner("TopLeft", {0, 40, 60});
            target = &engine.createObject("Target")->transform();
        });
        // Only the target is set here; a test that wants movement has to call StartCamFollow
        // itself.
        fight->target = target;
    }
};

TEST_F(FightCameraFixture, ActsOnlyWhileStarted) {
    target->setPosition({10, 20, 5});
    engine.runFor(2.0);
    EXPECT_EQ(fight->transform().position(), glm::vec3(0, 5, 0));
    EXPECT_FLOAT_EQ(lens->orthographicSize(), 16);
    // The starting place and size are recorded even though following has not begun.
    EXPECT_EQ(fight->basePos, glm::vec3(0, 5, 0));
    EXPECT_FLOAT_EQ(fight->baseSize, 16);
    fight->StartCamFollow();
    // The target lies well inside the corners, so the camera can reach it without being held back.
    engine.runFor(4.0);
    EXPECT_NEAR(fight->transform().position().x, 10, 0.05);
    EXPECT_NEAR(fight->transform().position().y, 20, 0.05);
    EXPECT_NEAR(fight->transform().position().z, 5, 0.05);
    fight->StopCamFollow();
    // Read after the stop, so any later drift towards the moved target breaks the exact
    // comparison.
    const glm::vec3 held = fight->transform().position();
    target->setPosition({-10, 20, 0});
    engine.runFor(1.0);
    EXPECT_EQ(fight->transform().position(), held);
}

TEST_F(FightCameraFixture, ZoomsTowardsTheBlendedSizeAndKeepsHalfAViewInsideTheCorners) {
    // With the default settings this is 10 + (20 - 10) / 50, the same as the first row of the
    // divisor test below.
    EXPECT_NEAR(fight->wantedSize(), 10.2f, 1e-5f);
    const float h = 10.2f;
    // Both are half extents: h runs along y and w, about 18.13 at 16:9, along z.
    const float w = h * 16.0f / 9.0f;
    struct Case {
        glm::vec3 p, wanted;
    };
    // The first point is inside and comes back unchanged. The others cross one limit each: y 45
    // stops at 40 - 10.2 = 29.8, y -5 at 10.2, and z 90 or -90 at about 41.87 either side of the
    // centre.
    for (const Case& c : {Case{{3, 20, 0}, {3, 20, 0}}, Case{{3, 45, 0}, {3, 40 - h, 0}},
                          Case{{3, -5, 0}, {3, h, 0}}, Case{{3, 20, 90}, {3, 20, 60 - w}},
                          Case{{3, 20, -90}, {3, 20, -60 + w}}}) {
        const glm::vec3 got = fight->wantedPosition(c.p, h, w);
        EXPECT_NEAR(got.x, c.wanted.x, 1e-4f);
        EXPECT_NEAR(got.y, c.wanted.y, 1e-4f);
        EXPECT_NEAR(got.z, c.wanted.z, 1e-4f);
    }
    fight->StartCamFollow();
    engine.runFor(10.0);
    EXPECT_NEAR(lens->orthographicSize(), 10.2f, 0.01f);
}

// Whatever divisor the scene gives, the zoom settles inside its range and never on an endless or
// undefined size.
TEST_F(FightCameraFixture, ZoomStaysInsideItsRangeForAnyDivisor) {
    struct Case {
        float zomLimiter, minZom, maxZom, size;
    };
    // The rows agree with minZom + (maxZom - minZom) / zomLimiter held between the two ends: 50
    // gives 10.2, 0.5 would give 30 and stops at 20, -4 would give 7.5 and stops at 10. Divisor 0
    // gives the upper end, also for the empty range 12 to 12, where a plain 0 / 0 would be
    // undefined.
    for (const Case& c : {Case{50, 10, 20, 10.2f}, Case{1, 10, 20, 20}, Case{0.5f, 10, 20, 20}, Case{0, 10, 20, 20},
                          Case{0, 12, 12, 12}, Case{-4, 10, 20, 10}}) {
        SCOPED_TRACE(c.zomLimiter);
        fight->zomLimiter = c.zomLimiter;
        fight->minZom = c.minZom;
        fight->maxZom = c.maxZom;
        EXPECT_NEAR(fight->wantedSize(), c.size, 1e-5f);
    }
    // The same zero divisor again, now through the running camera instead of the bare calculation.
    fight->zomLimiter = 0;
    fight->minZom = 10;
    fight->maxZom = 20;
    fight->StartCamFollow();
    engine.runFor(10.0);
    EXPECT_NEAR(lens->orthographicSize(), 20, 0.01f);
    // The position is clamped with the view's size, so an undefined size would spread into y.
    EXPECT_TRUE(std::isfinite(fight->transform().position().y));
}

} // namespace
} // namespace ta

namespace ta {
namespace {

// The arena's rig: far, tilted down, kept on a 52 x 52 floor.
struct ClampedRig : ::testing::Test {
    Engine engine;
    CameraControl* rig = nullptr;
    Camera* cam = nullptr;
    GameObject* tank = nullptr;
    // Half the floor's side; the bounds run from -26 to 26 on both axes.
    static constexpr float kEdge = 26.0f;

    // May be called repeatedly on one engine: each call adds a new rig and tank and points the
    // members at them, without destroying the earlier ones. The screen size is set first, so the
    // camera is built for the new shape.
    void build(int width, int height) {
        GeneralScript::restoreInitialValues();
        GeneralScript::setMode(BattleMode::Campaign);  // the player is set by hand
        engine.service<Screen>().setSize(width, height);
        engine.build([&] {
            GameObject* r = engine.createObject("CameraRig");
            GameObject* c = engine.createObject("ArenaCamera", &r->transform());
            c->transform().setLocalPosition({0, 77, -60});
            // From 77 up and 58 behind this point, the view looks down at about 53 degrees.
            c->transform().lookAt({0, 0, -2});
            cam = c->addComponent<Camera>();
            rig = r->addComponent<CameraControl>();
            rig->clampToBounds = true;
            // A flat pair: the second component bounds world z, not height.
            rig->boundsMin = {-kEdge, -kEdge};
            rig->boundsMax = {kEdge, kEdge};
        });
        tank = engine.createObject("Tank");
        rig->player = &tank->transform();
    }
    ~ClampedRig() override { GeneralScript::restoreInitialValues(); }
    // Where the view's edge through a screen point meets the ground.
    glm::vec3 ground(const glm::vec2& screenPoint) const {
        const Ray ray = cam->screenPointToRay(screenPoint);
        // Solves origin.y + t * direction.y = 0 for the ground at y 0. It needs a ray that points
        // downwards; a level one would divide by zero and a rising one would land behind the
        // camera.
        return ray.pointAt(-ray.origin.y / ray.direction.y);
    }
};

// Near a wall the view stops at the floor's edge, unless that would push the player's tank out of
// the middle of the screen (the corners hold the controls): then the tank's place wins, and the view
// shows no more beyond the wall than that needs. In the middle the rig follows as in the open.
TEST_F(ClampedRig, NearAWallTheViewStopsAtTheArenaButKeepsTheTankInTheMiddle) {
    struct Case {
        int width, height;
    };
    constexpr float kSlack = 0.05f;  // world units
    constexpr float kEdgeOfKeep = 0.01f;  // screen fraction
    // A wide screen, a tall one, and a larger one of the first one's shape, which shows that the
    // result does not hang on the pixel count.
    for (const Case c : {Case{1280, 720}, Case{480, 800}, Case{1920, 1080}}) {
        build(c.width, c.height);
        const float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
        for (const glm::vec3 at : {glm::vec3(24, 0, 24), glm::vec3(-24, 0, -24), glm::vec3(24, 0, -20),
                                   glm::vec3(-12, 0, 14), glm::vec3(6, 0, -16)}) {
            SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " tank at " +
                         std::to_string(at.x) + ", " + std::to_string(at.z));
            tank->transform().setPosition(at);
            engine.runFor(3.0);
            const glm::vec3 onScreen = cam->worldToScreenPoint(at);
            // Pixels to fractions of the screen, the unit of the keep limits: x 640 of 1280 is
            // 0.5.
            const glm::vec2 f{onScreen.x / w, onScreen.y / h};
            // Checked with no condition, unlike the walls further down: the tank's place has
            // priority.
            EXPECT_GE(f.x, rig->keepInViewMin.x - kEdgeOfKeep);
            EXPECT_LE(f.x, rig->keepInViewMax.x + kEdgeOfKeep);
            EXPECT_GE(f.y, rig->keepInViewMin.y - kEdgeOfKeep);
            EXPECT_LE(f.y, rig->keepInViewMax.y + kEdgeOfKeep);
            // The tilted view covers a trapezium of ground, so its width is measured at mid-height
            // and its depth along the centre column. Screen y counts from the bottom, which makes
            // y 0 the near edge.
            const glm::vec3 left = ground({0, h / 2}), right = ground({w, h / 2});
            const glm::vec3 near = ground({w / 2, 0}), far = ground({w / 2, h});
            // Beyond a wall only when the view is wider than the floor or the tank is at its keep edge.
            const bool keptX = f.x <= rig->keepInViewMin.x + kEdgeOfKeep || f.x >= rig->keepInViewMax.x - kEdgeOfKeep;
            const bool keptZ = f.y <= rig->keepInViewMin.y + kEdgeOfKeep || f.y >= rig->keepInViewMax.y - kEdgeOfKeep;
            // A view wider than 52 units cannot fit between the walls, and a tank at its keep
            // limit may have pushed the view past one; in both cases there is nothing to check.
            if (right.x - left.x <= 2 * kEdge && !keptX) {
                EXPECT_GE(left.x, -kEdge - kSlack);
                EXPECT_LE(right.x, kEdge + kSlack);
            }
            if (far.z - near.z <= 2 * kEdge && !keptZ) {
                EXPECT_GE(near.z, -kEdge - kSlack);
                EXPECT_LE(far.z, kEdge + kSlack);
            }
        }
        // In the middle the clamp never bites: the rig sits over the tank as in an open arena.
        tank->transform().setPosition({1, 0, -1});
        engine.runFor(3.0);
        // The margin of 2 allows for the tank standing at x 1: a view under 50 wide reaches less
        // than 25 to each side, so its right edge stays below 26. Wider views may be held off the
        // tank in x.
        if (ground({w, h / 2}).x - ground({0, h / 2}).x < 2 * kEdge - 2) {
            EXPECT_NEAR(rig->transform().position().x, 1, 0.01);
        }
        // No such guard here: along z the rig must sit over the tank at all three screen sizes.
        EXPECT_NEAR(rig->transform().position().z, -1, 0.01);
    }
}

} // namespace
} // namespace ta
