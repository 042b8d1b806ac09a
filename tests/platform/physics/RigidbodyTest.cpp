// Body state: forces and explosions, kinematic bodies, constraints, moves and leaving the world.
#include <gtest/gtest.h>

#include "PhysicsKit.h"

namespace ta {
namespace {

using testing::ball;
using testing::kFrame;
using testing::staticBox;

// The test ball has radius 0.5 and, with gravity off, stays at rest until a test acts on it, so
// any velocity read later comes from that test's own calls. Mass is left at its default of 1.
Rigidbody* floatingBody(Engine& engine, const std::string& name, const glm::vec3& position) {
    GameObject* o = ball(engine, name, position, 0.5f);
    auto* body = o->getComponent<Rigidbody>();
    body->setUseGravity(false);
    return body;
}

// The bodies stand at distances 2, 6, 10 and 2 from the centre of a blast of radius 8. The first
// gets 1000 * (1 - 2 / 8) = 750 along +x, the second 1000 * (1 - 6 / 8) = 250 along -z, and the
// third is out of range.
TEST(PhysicsRigidbody, ExplosionPushesAwayWithLinearFallOff) {
    Engine engine;
    Rigidbody* near = floatingBody(engine, "near", {2, 0, 0});
    Rigidbody* far = floatingBody(engine, "far", {0, 0, -6});
    Rigidbody* outside = floatingBody(engine, "outside", {0, 10, 0});
    Rigidbody* kinematic = floatingBody(engine, "kinematic", {-2, 0, 0});
    kinematic->setIsKinematic(true);
    engine.frame(kFrame);
    const glm::vec3 centre(0, 0, 0);
    // An impulse changes the velocity at once: the checks below read it with no frame in between.
    for (Rigidbody* b : {near, far, outside, kinematic}) b->addExplosionForce(1000.0f, centre, 8.0f, ForceMode::Impulse);
    // Impulse 1000 * (1 - d / 8) on a 1 kg body.
    EXPECT_NEAR(near->velocity().x, 750.0f, 0.5f);
    EXPECT_NEAR(far->velocity().z, -250.0f, 0.5f);
    EXPECT_NEAR(glm::length(far->velocity()), 250.0f, 0.5f);
    EXPECT_EQ(outside->velocity(), glm::vec3(0.0f));
    // At distance 2 a dynamic body would have got 750 too, so zero here is due to the kinematic
    // flag and not to the range.
    EXPECT_EQ(kinematic->velocity(), glm::vec3(0.0f));

    // In the default force mode the push is spread over one step.
    Rigidbody* pushed = floatingBody(engine, "pushed", {0, 0, 4});
    engine.frame(kFrame);
    // Distance 4 of 8 leaves half the force, 500. Over one 0.02 s step that gives the 1 kg body a
    // speed of 10. The body was created after the first blast, so it carries nothing from it.
    pushed->addExplosionForce(1000.0f, centre, 8.0f);
    engine.frame(1.0 / 50.0);
    EXPECT_NEAR(pushed->velocity().z, 500.0f * 0.02f, 0.05f);
}

// Gravity is turned back on here, so the body holds its height only because it is kinematic. The
// position is compared exactly: even a small drift would fail.
TEST(PhysicsRigidbody, KinematicBodyIgnoresForcesAndGravityButFollowsMoves) {
    Engine engine;
    Rigidbody* body = floatingBody(engine, "k", {0, 5, 0});
    body->setUseGravity(true);
    body->setIsKinematic(true);
    body->addForce({1000, 0, 0});
    body->addForce({0, 100, 0}, ForceMode::VelocityChange);
    engine.runFor(0.5);
    EXPECT_EQ(body->transform().position(), glm::vec3(0, 5, 0));
    // The target is reached in the next step, so a frame must run before the transform shows it.
    body->movePosition({1, 5, 0});
    engine.frame(1.0 / 50.0);
    EXPECT_NEAR(body->transform().position().x, 1.0f, 1e-5f);
    body->setIsKinematic(false);
    engine.runFor(0.5);
    EXPECT_LT(body->transform().position().y, 4.0f);  // falls once dynamic again
}

// Sixty moves of 0.1 take the pusher from x = -2 to about 4, through the place where the other
// body rests at 0. That body has no gravity and no starting speed, so only contact can carry it
// past 2.5.
TEST(PhysicsRigidbody, KinematicMovePushesADynamicBody) {
    Engine engine;
    GameObject* pusher = engine.createObject("pusher");
    pusher->transform().setPosition({-2, 0, 0});
    pusher->addComponent<BoxCollider>();
    auto* kin = pusher->addComponent<Rigidbody>();
    kin->setIsKinematic(true);
    Rigidbody* box = floatingBody(engine, "box", {0, 0, 0});
    for (int i = 0; i < 60; ++i) {
        // Each target starts from the position the body has reached, so the moves add up only if
        // every step follows the one before.
        kin->movePosition(kin->position() + glm::vec3(0.1f, 0, 0));
        engine.frame(1.0 / 50.0);
    }
    EXPECT_GT(box->transform().position().x, 2.5f);
}

// With 10 units on 2 kg for 0.02 s the expected speeds are 0.1 for Force, 0.2 for Acceleration, 5
// for Impulse and 10 for VelocityChange.
TEST(PhysicsRigidbody, ForceModesScaleByMassAsNamed) {
    struct Case {
        ForceMode mode;
        float expected;  // speed after one 0.02 s step, from 10 units on a 2 kg body
    };
    for (const Case& c : {Case{ForceMode::Force, 10.0f / 2.0f * 0.02f}, Case{ForceMode::Acceleration, 10.0f * 0.02f},
                          Case{ForceMode::Impulse, 10.0f / 2.0f}, Case{ForceMode::VelocityChange, 10.0f}}) {
        // A new engine for each mode keeps the speed gained in one case out of the next.
        Engine engine;
        Rigidbody* body = floatingBody(engine, "b", {0, 0, 0});
        // The mass must differ from 1, or Force and Acceleration would give the same speed, and so
        // would Impulse and VelocityChange.
        body->setMass(2.0f);
        engine.frame(kFrame);
        body->addForce({10, 0, 0}, c.mode);
        engine.frame(1.0 / 50.0);
        EXPECT_NEAR(body->velocity().x, c.expected, 1e-3f) << static_cast<int>(c.mode);
    }
}

TEST(PhysicsRigidbody, DragAndConstraintsShapeTheMotion) {
    Engine engine;
    Rigidbody* dragged = floatingBody(engine, "dragged", {0, 0, 0});
    // Fifty steps that each divide the speed by 1.1 bring 10 down to about 0.085.
    dragged->setDrag(5.0f);
    dragged->setVelocity({10, 0, 0});
    Rigidbody* locked = floatingBody(engine, "locked", {0, 0, 10});
    // Only y and the rotation are frozen. With gravity on, the height must still stay at 0, while
    // x stays free and covers 1 unit in the second at speed 1.
    locked->setConstraints(kFreezePositionY | kFreezeRotation);
    locked->setUseGravity(true);
    locked->setVelocity({1, 0, 0});
    // The spin is set after the constraint, and must still read zero after the run.
    locked->setAngularVelocity({0, 3, 0});
    engine.runFor(1.0);
    // Ten steps of 1 / (1 + 5 * 0.02) per step over 50 steps.
    EXPECT_NEAR(dragged->velocity().x, 10.0f * std::pow(1.0f / 1.1f, 50.0f), 1e-3f);
    EXPECT_NEAR(locked->transform().position().y, 0.0f, 1e-5f);
    EXPECT_NEAR(locked->transform().position().x, 1.0f, 0.05f);
    EXPECT_EQ(locked->angularVelocity(), glm::vec3(0.0f));
}

TEST(PhysicsRigidbody, DeactivatedBodyLeavesTheWorldAndComesBack) {
    Engine engine;
    staticBox(engine, "ground", {0, -0.5f, 0}, {10, 1, 10});
    GameObject* tank = ball(engine, "tank", {0, 3, 0}, 0.5f);
    auto* body = tank->getComponent<Rigidbody>();
    PhysicsWorld& world = engine.service<PhysicsWorld>();
    engine.runFor(0.3);
    // The ground has no Rigidbody, so it counts as a collider but not as a body.
    EXPECT_EQ(world.bodyCount(), 1u);
    tank->setActive(false);
    // Deactivation takes effect at once: the counts are checked before another frame runs.
    EXPECT_FALSE(body->inWorld());
    EXPECT_EQ(world.bodyCount(), 0u);
    EXPECT_EQ(world.colliderCount(), 1u);
    const float heightWhenParked = tank->transform().position().y;
    engine.runFor(0.5);
    EXPECT_EQ(tank->transform().position().y, heightWhenParked);  // no simulation while inactive
    EXPECT_TRUE(Physics::overlapSphere(tank->transform().position(), 0.6f).size() == 0u);

    // The object is moved while it is out of the world, so on its return the body must take its
    // pose from the transform. It then drops from y = 2 to rest at 0.5, its radius above the
    // ground's top at 0.
    tank->transform().setPosition({3, 2, 0});
    tank->setActive(true);
    EXPECT_TRUE(body->inWorld());
    // The ball was falling when it was parked, and that speed must not survive the pause.
    EXPECT_EQ(body->velocity(), glm::vec3(0.0f));  // comes back at rest
    engine.runFor(1.5);
    EXPECT_NEAR(tank->transform().position().x, 3.0f, 0.01f);
    EXPECT_NEAR(tank->transform().position().y, 0.5f, 0.05f);  // landed on the ground again
}

TEST(PhysicsRigidbody, RemovingTheBodyLeavesItsCollidersStatic) {
    Engine engine;
    GameObject* o = ball(engine, "o", {0, 3, 0}, 0.5f);
    engine.frame(kFrame);
    engine.destroy(o->getComponent<Rigidbody>());
    engine.frame(kFrame);
    // The reference position is read after the frame that follows the removal, so both positions
    // compared belong to a time without a body. The ball then hangs in the air although its
    // gravity was on.
    const glm::vec3 p = o->transform().position();
    engine.runFor(0.5);
    EXPECT_EQ(o->transform().position(), p);
    ASSERT_EQ(Physics::overlapSphere(p, 0.1f).size(), 1u);
}

// A new body takes the colliders of its own object and of the objects below it, from a body
// higher up or from the static world, and nothing else; taking it away gives them back.
TEST(PhysicsRigidbody, ANewBodyClaimsOnlyTheCollidersBelowIt) {
    Engine engine;
    auto boxAt = [&](const char* name, Transform* parent, const glm::vec3& local) {
        GameObject* o = engine.createObject(name, parent);
        o->transform().setLocalPosition(local);
        o->addComponent<BoxCollider>()->setSize({1, 1, 1});
        return o;
    };
    // World centres are tank (0, 5, 0), turret (0, 6, 0), barrel (0, 6, 1), hull (0, 4, 0) and
    // wall (10, 0, 0). The wall is outside the tank's hierarchy and must stay static throughout.
    GameObject* tank = boxAt("tank", nullptr, {0, 5, 0});
    Rigidbody* tankBody = tank->addComponent<Rigidbody>();
    // A kinematic root keeps the stack where it was built, so the overlap query below can use
    // fixed coordinates.
    tankBody->setIsKinematic(true);
    GameObject* turret = boxAt("turret", &tank->transform(), {0, 1, 0});
    GameObject* barrel = boxAt("barrel", &turret->transform(), {0, 0, 1});
    GameObject* hull = boxAt("hull", &tank->transform(), {0, -1, 0});
    GameObject* wall = boxAt("wall", nullptr, {10, 0, 0});
    engine.frame(kFrame);
    // A null result means that the collider belongs to the static world.
    auto bodyOf = [](GameObject* o) { return o->getComponent<BoxCollider>()->attachedRigidbody(); };
    ASSERT_EQ(tankBody->colliders().size(), 4u);

    // Turret and barrel change owner as soon as the component is added, with no frame before the
    // checks. Tank and hull stay behind, which splits the four colliders two and two.
    Rigidbody* turretBody = turret->addComponent<Rigidbody>();
    turretBody->setIsKinematic(true);
    EXPECT_EQ(bodyOf(turret), turretBody);
    EXPECT_EQ(bodyOf(barrel), turretBody);
    EXPECT_EQ(bodyOf(tank), tankBody);
    EXPECT_EQ(bodyOf(hull), tankBody);
    EXPECT_EQ(bodyOf(wall), nullptr);
    EXPECT_EQ(tankBody->colliders().size(), 2u);
    ASSERT_EQ(turretBody->colliders().size(), 2u);
    EXPECT_EQ(turretBody->colliders()[0]->gameObject().name(), "turret");  // in creation order
    // The moved colliders are found where they are, once each, and named by their own objects.
    std::vector<std::string> found;
    // The query point lies on the top faces of turret and barrel, where they meet. The tank box
    // ends at y = 5.5, a distance of 1.0, so a radius of 0.9 just leaves it out.
    for (Collider* c : Physics::overlapSphere({0, 6.5f, 0.5f}, 0.9f)) found.push_back(c->name());
    EXPECT_EQ(found, (std::vector<std::string>{"turret", "barrel"}));

    // The parent body is still there, so the two colliders return to it and do not become static.
    engine.destroy(turretBody);
    engine.frame(kFrame);
    EXPECT_EQ(bodyOf(turret), tankBody);
    EXPECT_EQ(bodyOf(barrel), tankBody);
    EXPECT_EQ(tankBody->colliders().size(), 4u);
    EXPECT_EQ(bodyOf(wall), nullptr);
}

TEST(PhysicsRigidbody, BadValuesAreRefusedAndTheBodyKeepsWorking) {
    Engine engine;
    Rigidbody* body = floatingBody(engine, "b", {0, 0, 0});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    body->setMass(0.0f);
    body->setMass(-3.0f);
    EXPECT_EQ(body->mass(), 1.0f);
    body->setVelocity({nan, 0, 0});
    body->addForce({0, nan, 0});
    // The body sits at the blast centre, so a radius of 0 would turn the fall-off 1 - d / radius
    // into 0 / 0.
    body->addExplosionForce(100.0f, {0, 0, 0}, 0.0f);
    body->addExplosionForce(100.0f, {0, 0, 0}, -5.0f);
    body->movePosition({nan, nan, nan});
    engine.runFor(0.2);
    // A single NaN let through above would reach the position during the run and fail this exact
    // comparison.
    EXPECT_EQ(body->transform().position(), glm::vec3(0.0f));
    body->getComponent<SphereCollider>()->setRadius(-1.0f);
    EXPECT_EQ(body->getComponent<SphereCollider>()->radius(), 0.5f);
}

TEST(PhysicsRigidbody, ScaledObjectScalesItsCollider) {
    Engine engine;
    staticBox(engine, "ground", {0, -0.5f, 0}, {10, 1, 10});
    GameObject* tank = ball(engine, "tank", {0, 1, 0}, 0.5f);
    engine.runFor(1.0);
    EXPECT_NEAR(tank->transform().position().y, 0.5f, 0.05f);
    // Doubling the scale makes the radius 1 while the centre is still at 0.5, so the ball starts
    // half a unit deep in the ground and must be pushed up to rest at 1.
    tank->transform().setLocalScale(glm::vec3(2.0f));  // the enlargement skill
    engine.runFor(1.0);
    EXPECT_NEAR(tank->transform().position().y, 1.0f, 0.05f);
}

} // namespace
} // namespace ta

namespace ta {
namespace {

// A ball dropped on a plain floor: a bouncy one comes back up, a plain one stays down.
TEST(PhysicsRigidbody, BouncinessOfEitherSideMakesABodyBounce) {
    struct Case {
        float ballBounce, floorBounce;
        bool bounces;
    };
    // Bounciness on one side alone must be enough, whichever side it is.
    for (const Case& c : {Case{0, 0, false}, Case{0.6f, 0, true}, Case{0, 0.6f, true}}) {
        Engine engine;
        GameObject* floor = testing::staticBox(engine, "floor", {0, -0.5f, 0}, {20, 1, 20});
        floor->getComponent<BoxCollider>()->setBounciness(c.floorBounce);
        GameObject* b = testing::ball(engine, "ball", {0, 3, 0}, 0.25f);
        b->getComponent<SphereCollider>()->setBounciness(c.ballBounce);
        // Both start values lie outside the ball's path, so the first frame replaces them.
        float lowest = 10, highestAfterLowest = -10;
        for (int i = 0; i < 120; ++i) {
            engine.frame(testing::kFrame);
            const float y = b->transform().position().y;
            // A new low restarts the peak, so the height before the fall never counts as a
            // rebound. For heights 3, 1, 0.25, 0.9 the low is 0.25 and the peak after it 0.9, a
            // rise of 0.65.
            if (y < lowest) {
                lowest = y;
                highestAfterLowest = y;
            }
            highestAfterLowest = std::max(highestAfterLowest, y);
        }
        // A rise of up to 0.3 still counts as staying down, which leaves room for small settling
        // movements.
        EXPECT_EQ(highestAfterLowest - lowest > 0.3f, c.bounces) << c.ballBounce << " on " << c.floorBounce;
    }
}

} // namespace
} // namespace ta
