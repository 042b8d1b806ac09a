// Driving the player's tank: input summing, full speed in any direction, the dynamic stick's
// override, the speed skill and the kinematic switch.
#include "PlayerArena.h"

#include "platform/physics/Rigidbody.h"
#include "player/DynamicJoystick.h"
#include "player/FixedJoystick.h"
#include "player/TankMovement.h"

namespace ta::testing {
namespace {

struct Drive : PlayerArena {
    GameObject* tank = nullptr;
    FixedJoystick* stick = nullptr;

    void SetUp() override {
        PlayerArena::SetUp();
        tank = player(0);
        stick = tank->getComponent<TankMovement>()->moveJoystick.get();
        ASSERT_NE(stick, nullptr) << "the movement stick is the overlay's first child's first child";
    }
    // Where the tank is after `seconds` of driving with the stick at `reading` and the axes at `axes`.
    glm::vec3 driveFor(double seconds, glm::vec2 reading, glm::vec2 axes = {0, 0}) {
        const glm::vec3 start = tank->transform().position();
        stick->inputVector = reading;
        engine->input().setAxisOverride("Horizontal1", axes.x);
        engine->input().setAxisOverride("Vertical1", axes.y);
        engine->runFor(seconds);
        stick->inputVector = {0, 0};
        return tank->transform().position() - start;
    }
};

TEST_F(Drive, AnyInputGivesFullSpeedAlongItsDirection) {
    struct Case {
        glm::vec2 stick, axes;
    };
    const Case cases[] = {
        {{0.1f, 0}, {0, 0}},      // barely pushed
        {{1, 0}, {0, 0}},         // fully pushed
        {{0.05f, 0.05f}, {0, 0}}, // a small diagonal is as fast as a straight line
        {{0, 0}, {0, -1}},        // keyboard alone
        {{0.3f, 0}, {0, 1}},      // stick and keys add before normalising
    };
    for (const Case& c : cases) {
        const glm::vec3 moved = driveFor(1.0, c.stick, c.axes);
        const glm::vec2 expected = glm::normalize(c.stick + c.axes);
        EXPECT_NEAR(glm::length(moved), 10.5f, 0.35f) << c.stick.x << "," << c.stick.y;
        EXPECT_NEAR(glm::dot(glm::normalize(glm::vec2(moved.x, moved.z)), expected), 1.0f, 1e-3f);
        // The tank faces where it goes.
        const glm::vec3 f = tank->transform().forward();
        EXPECT_NEAR(glm::dot(glm::vec2(f.x, f.z), expected), 1.0f, 1e-3f);
    }
}

TEST_F(Drive, OpposedStickAndKeysCancelAndTheHeadingStays) {
    driveFor(0.5, {0, 1});
    const glm::quat heading = tank->transform().rotation();
    const glm::vec3 moved = driveFor(1.0, {1, 0}, {-1, 0});
    EXPECT_NEAR(glm::length(moved), 0.0f, 0.05f);
    EXPECT_LT(angleBetween(heading, tank->transform().rotation()), 0.5f);
}

TEST_F(Drive, SpeedSkillGivesTwelveAndAHalf) {
    struct Case {
        bool doubleSpeed;
        float unitsPerSecond;
    };
    for (const Case& c : {Case{false, 10.5f}, Case{true, 12.5f}}) {
        GeneralScript::doubleSpeed = c.doubleSpeed;
        frames(1);  // the speed in force is taken once a frame
        EXPECT_NEAR(glm::length(driveFor(1.0, {0, 1})), c.unitsPerSecond, 0.35f);
    }
    EXPECT_FLOAT_EQ(TankMovement::boostedSpeed(10.5f, true), 12.5f);
}

TEST_F(Drive, TouchedDynamicStickOverridesTheFixedOneEvenWhenCentred) {
    DynamicJoystick* dynamic = DynamicJoystick::Instance();
    ASSERT_NE(dynamic, nullptr);
    PointerEventData press;
    press.position = {200, 300};
    dynamic->onPointerDown(press);
    EXPECT_TRUE(dynamic->IsTouching());
    EXPECT_NEAR(glm::length(driveFor(0.5, {1, 0})), 0.0f, 0.05f);

    press.position = {200, 400};  // dragged straight up from the press point
    dynamic->onDrag(press);
    const glm::vec3 moved = driveFor(0.5, {1, 0});
    EXPECT_NEAR(moved.x, 0.0f, 0.05f);
    EXPECT_GT(moved.z, 5.0f);

    dynamic->onPointerUp(press);
    EXPECT_GT(driveFor(0.5, {1, 0}).x, 5.0f);  // released: the fixed stick drives again
}

TEST_F(Drive, WithoutTheOverlayTheTankStaysAndInactiveMeansKinematic) {
    engine->find("JoyStick")->setActive(false);
    EXPECT_NEAR(glm::length(driveFor(0.5, {1, 0}, {1, 0})), 0.0f, 1e-4f);

    Rigidbody* body = tank->getComponent<Rigidbody>();
    tank->setActive(false);
    EXPECT_TRUE(body->isKinematic());
    tank->setActive(true);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_FLOAT_EQ(tank->getComponent<TankMovement>()->speed, 10.5f);
}

} // namespace
} // namespace ta::testing
