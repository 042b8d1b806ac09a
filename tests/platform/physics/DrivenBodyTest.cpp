// Driven dynamic bodies: movePosition and short transform moves slide the body with collisions,
// whatever the step length; a long transform jump still places it.
#include <gtest/gtest.h>

#include "PhysicsKit.h"

namespace ta {
namespace {

using testing::ContactLog;
using testing::staticBox;

// Every test here advances with engine.frame(kStep), so each moveBy call is followed by one step
// before the position is read again.
constexpr double kStep = 0.02;  // one physics step per frame
const glm::vec3 kCrateSize(1.0f, 1.0f, 1.0f);

// A tank-like crate standing on the ground: no gravity, upright, free to slide over the floor.
Rigidbody* crate(Engine& engine, const std::string& name, const glm::vec3& position, const glm::vec3& size = kCrateSize) {
    GameObject* o = engine.createObject(name);
    o->transform().setPosition(position);
    o->addComponent<BoxCollider>()->setSize(size);
    auto* body = o->addComponent<Rigidbody>();
    body->setUseGravity(false);
    // Height and rotation are frozen but x and z stay free, so a contact can only change the
    // crate's place in the floor plane. This is why the tests can hold y to 1e-5.
    body->setConstraints(kFreezePositionY | kFreezeRotation);
    return body;
}

// The floor's top is at y = 0; a unit crate on it stands at y = 0.5, touching it.
void floorAndWall(Engine& engine, float wallThickness) {
    staticBox(engine, "floor", {0, -0.5f, 0}, {40, 1, 40});
    // Adding half the thickness to the centre keeps the near face at x = 5 for every thickness:
    // 1.0 spans 5 to 6, and 0.1 spans 5 to 5.1.
    staticBox(engine, "wall", {5 + wallThickness * 0.5f, 1, 0}, {wallThickness, 2, 10});
}

enum class Path { MovePosition, Transform };

// One step's move of `delta`, through either way game code moves a dynamic body.
void moveBy(Rigidbody& body, Path path, const glm::vec3& delta) {
    // Both branches add delta to the current position, not to a running target, so the part of a
    // move that a wall blocked is not carried into the next step.
    if (path == Path::MovePosition) body.movePosition(body.position() + delta);
    else body.transform().setPosition(body.transform().position() + delta);
}

const char* describe(Path p) { return p == Path::MovePosition ? "movePosition" : "transform"; }

TEST(PhysicsDrivenBody, StopsAtAThinWallWhateverItsStep) {
    struct Case {
        float wallThickness;
        float stepLength;  // up to the crate's own size: longer transform moves are placements
    };
    // A step of 0.9 is nine times the 0.1 wall, so checking only end positions could miss it. The
    // step of 1.0 equals the crate's size and must still slide.
    const Case cases[] = {{1.0f, 0.05f}, {1.0f, 0.25f}, {0.1f, 0.25f}, {0.1f, 0.9f}, {1.0f, 1.0f}};
    for (const Case& c : cases)
        for (const Path path : {Path::MovePosition, Path::Transform}) {
            SCOPED_TRACE(::testing::Message() << describe(path) << ", wall " << c.wallThickness << ", step "
                                              << c.stepLength);
            Engine engine;
            floorAndWall(engine, c.wallThickness);
            Rigidbody* body = crate(engine, "crate", {0, 0.5f, 0});
            float farthest = 0;
            // Even the shortest step asks for 200 * 0.05 = 10 units, while the front face starts
            // only 4.5 from the wall.
            for (int i = 0; i < 200; ++i) {
                moveBy(*body, path, {c.stepLength, 0, 0});
                engine.frame(kStep);
                // The maximum is taken after every frame, so a crate that dips into the wall and
                // is pushed back out still fails.
                farthest = std::max(farthest, body->transform().position().x + 0.5f);
            }
            EXPECT_LE(farthest, 5.0f + 1e-3f) << "the crate's face never enters the wall";
            EXPECT_GT(body->transform().position().x + 0.5f, 5.0f - 0.01f) << "and it reached it";
            EXPECT_NEAR(body->transform().position().y, 0.5f, 1e-5f);
        }
}

TEST(PhysicsDrivenBody, ATransformJumpLongerThanTheBodyStillPlacesIt) {
    Engine engine;
    floorAndWall(engine, 1.0f);
    Rigidbody* body = crate(engine, "crate", {3, 0.5f, 0});
    engine.frame(kStep);
    // The jump of 5 units is five times the crate's size. At x = 8 the crate spans 7.5 to 8.5,
    // clear of the wall's far face at 6, so no contact shifts the result.
    body->transform().setPosition({8, 0.5f, 0});  // across the wall
    engine.frame(kStep);
    EXPECT_NEAR(body->transform().position().x, 8.0f, 1e-4f);
}

TEST(PhysicsDrivenBody, SlidesAlongAWallItIsDrivenInto) {
    for (const Path path : {Path::MovePosition, Path::Transform}) {
        SCOPED_TRACE(describe(path));
        Engine engine;
        floorAndWall(engine, 1.0f);
        Rigidbody* body = crate(engine, "crate", {4.5f, 0.5f, -3});  // touching the wall
        for (int i = 0; i < 50; ++i) {
            // Over 50 steps the z share adds up to 5 units, from -3 to 2. The wall reaches z = 5,
            // so the crate is against it for the whole run.
            moveBy(*body, path, glm::vec3(0.1f, 0, 0.1f));  // half into the wall, half along it
            engine.frame(kStep);
        }
        EXPECT_NEAR(body->transform().position().x, 4.5f, 0.01f);
        EXPECT_NEAR(body->transform().position().z, 2.0f, 0.01f) << "the share along the wall is kept";
    }
}

TEST(PhysicsDrivenBody, ASlopeNeverLiftsABodyFrozenInHeight) {
    Engine engine;
    staticBox(engine, "floor", {0, -0.5f, 0}, {40, 1, 40});
    // A box tilted 30 degrees whose top face rises out of the floor at x = 2.
    GameObject* ramp = staticBox(engine, "ramp", {1.4f, -1.5f, 0}, {6, 2, 6});
    // The top face's centre turns to about (0.9, -0.63), and a 30 degree slope climbs that 0.63 in
    // about 1.1 units, which gives the x = 2 crossing.
    ramp->transform().setRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 0, 1)));
    Rigidbody* body = crate(engine, "crate", {0, 0.5f, 0});
    for (int i = 0; i < 100; ++i) {
        body->movePosition(body->position() + glm::vec3(0.1f, 0, 0));
        engine.frame(kStep);
    }
    EXPECT_NEAR(body->transform().position().y, 0.5f, 1e-5f) << "sliding up the slope is not allowed";
    // The front edge is half a unit ahead of the centre, so meeting the slope at x = 2 leaves the
    // centre at 1.5, although the loop asks for 10 units.
    EXPECT_NEAR(body->transform().position().x, 1.5f, 0.01f) << "its lower front edge rests on the slope's foot";
}

TEST(PhysicsDrivenBody, OpenGroundKeepsTheFullMoveAndNoDriftAfterwards) {
    for (const Path path : {Path::MovePosition, Path::Transform}) {
        SCOPED_TRACE(describe(path));
        Engine engine;
        staticBox(engine, "floor", {0, -0.5f, 0}, {40, 1, 40});
        Rigidbody* body = crate(engine, "crate", {-10, 0.5f, 0});  // standing on the floor
        engine.frame(kStep);
        for (int i = 0; i < 50; ++i) {
            moveBy(*body, path, {0.21f, 0, 0});
            engine.frame(kStep);
        }
        EXPECT_NEAR(body->transform().position().x, -10.0f + 50 * 0.21f, 1e-3f);
        // No moves are made during this second. If the last one had left its speed behind, 0.21
        // per 0.02 s or 10.5 units per second, the crate would coast far past the tolerance.
        engine.runFor(1.0);
        EXPECT_NEAR(body->transform().position().x, -10.0f + 50 * 0.21f, 1e-3f) << "a move is not a push";
    }
}

TEST(PhysicsDrivenBody, StopsAtAnotherBodyWithoutCarryingIt) {
    for (const Path path : {Path::MovePosition, Path::Transform}) {
        SCOPED_TRACE(describe(path));
        Engine engine;
        staticBox(engine, "floor", {0, -0.5f, 0}, {40, 1, 40});
        Rigidbody* driven = crate(engine, "driven", {-3, 0.5f, 0}, {1.6f, 1, 2.2f});
        // The 0.4 offset in z makes the contact off-centre, with the 2.2 wide faces overlapping by
        // 1.8. This body is dynamic and free in x, so it could be pushed.
        Rigidbody* still = crate(engine, "still", {0, 0.5f, 0.4f}, {1.6f, 1, 2.2f});
        for (int i = 0; i < 100; ++i) {
            moveBy(*driven, path, {0.25f, 0, 0});
            engine.frame(kStep);
            ASSERT_LE(driven->transform().position().x + 0.8f, still->transform().position().x - 0.8f + 1e-3f)
                << "step " << i;
        }
        // Two half lengths of 0.8 separate the centres when the faces touch, hence -1.6 with the
        // other body still at 0.
        EXPECT_NEAR(driven->transform().position().x, -1.6f, 0.01f) << "pressed against the other";
        EXPECT_NEAR(still->transform().position().x, 0.0f, 0.01f);
    }
}

TEST(PhysicsDrivenBody, BodiesDrivenAtEachOtherInTheSameStepNeverOverlap) {
    // The second one driven in a step must meet the first where it has just been driven to.
    for (const Path path : {Path::MovePosition, Path::Transform}) {
        SCOPED_TRACE(describe(path));
        Engine engine;
        staticBox(engine, "floor", {0, -0.5f, 0}, {40, 1, 40});
        Rigidbody* left = crate(engine, "left", {-2, 0.5f, 0});
        Rigidbody* right = crate(engine, "right", {2, 0.5f, 0});
        for (int i = 0; i < 10; ++i) {
            // After the first step the centres are at -1.1 and 1.1. In the second, each move alone
            // would clear the other's old place, since the left face reaches 0.3 and the right
            // crate began at 0.6. Tested only against those old places, both would pass and end
            // 0.4 apart, overlapping by 0.6.
            moveBy(*left, path, {0.9f, 0, 0});
            moveBy(*right, path, {-0.9f, 0, 0});
            engine.frame(kStep);
            ASSERT_GE(right->transform().position().x - left->transform().position().x, 1.0f - 1e-3f) << "step " << i;
        }
    }
}

TEST(PhysicsDrivenBody, TriggersLetItThroughAndStillSeeIt) {
    Engine engine;
    staticBox(engine, "floor", {0, -0.5f, 0}, {40, 1, 40});
    GameObject* zone = staticBox(engine, "zone", {3, 1, 0}, {0.5f, 2, 4});
    zone->getComponent<BoxCollider>()->setIsTrigger(true);
    Rigidbody* body = crate(engine, "crate", {0, 0.5f, 0});
    auto* log = body->gameObject().addComponent<ContactLog>();
    for (int i = 0; i < 30; ++i) {
        body->movePosition(body->position() + glm::vec3(0.25f, 0, 0));
        engine.frame(kStep);
    }
    EXPECT_NEAR(body->transform().position().x, 7.5f, 1e-3f);
    // The crate overlaps the zone for several steps, as 1.5 units of travel at 0.25 each separate
    // first touch from last. Exactly one enter is expected for the whole crossing.
    EXPECT_EQ(log->count("triggerEnter:zone"), 1);
}

TEST(PhysicsDrivenBody, TurningIntoAWallBacksOutAtOnceAndLeavesFreely) {
    for (const Path path : {Path::MovePosition, Path::Transform}) {
        SCOPED_TRACE(describe(path));
        Engine engine;
        floorAndWall(engine, 1.0f);
        Rigidbody* body = crate(engine, "crate", {4.4f, 0.5f, 0}, {1.0f, 1, 2.0f});
        engine.frame(kStep);
        // A quarter turn would swing its end to x = 5.4, into the wall.
        const glm::quat quarter = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
        // The crate's rotation is frozen, yet an explicit turn must still take effect. Without it
        // the crate would stay at x = 4.4 and the check below would fail.
        if (path == Path::MovePosition) body->moveRotation(quarter);
        else body->transform().setRotation(quarter);
        // A single frame has to undo the whole 0.4 overlap, from 4.4 back to 4.0, where the turned
        // half length of 1 meets the wall at 5.
        engine.frame(kStep);
        EXPECT_NEAR(body->transform().position().x, 4.0f, 0.01f) << "its end rests on the wall";
        for (int i = 0; i < 20; ++i) {
            moveBy(*body, path, {-0.1f, 0, 0});
            engine.frame(kStep);
        }
        // Twenty moves of 0.1 from 4.0 give 2.0 only if the contact with the wall takes nothing
        // from the first moves away.
        EXPECT_NEAR(body->transform().position().x, 2.0f, 0.01f) << "and it drives away at full length";
    }
}

} // namespace
} // namespace ta
