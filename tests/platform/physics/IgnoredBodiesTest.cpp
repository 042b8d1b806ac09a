// A body that ignores another: no contacts between their colliders in either direction, from the
// step they overlap in, while queries and every other collider still see both.
#include <gtest/gtest.h>

#include "PhysicsKit.h"
#include "platform/physics/Physics.h"

namespace ta {
namespace {

using testing::ContactLog;
using testing::kFrame;
using testing::staticBox;

// A tank as the game builds one: a dynamic body on the root, its hull box offset upwards.
GameObject* tank(Engine& engine, const std::string& name, const glm::vec3& at) {
    GameObject* t = engine.createObject(name);
    t->transform().setPosition(at);
    auto* body = t->addComponent<Rigidbody>();
    body->setUseGravity(false);
    body->setConstraints(kFreezePositionY | kFreezeRotationX | kFreezeRotationZ);
    auto* hull = t->addComponent<BoxCollider>();
    hull->setSize({2, 1, 3});
    hull->setCenter({0, 0.5f, 0});
    return t;
}

// A shell fired from `at` along `velocity`: a trigger sphere, or a solid ball, on its own body.
GameObject* shell(Engine& engine, const glm::vec3& at, const glm::vec3& velocity, bool trigger) {
    GameObject* s = engine.createObject("shell");
    s->transform().setPosition(at);
    auto* sphere = s->addComponent<SphereCollider>();
    sphere->setRadius(0.2f);
    sphere->setIsTrigger(trigger);
    auto* body = s->addComponent<Rigidbody>();
    body->setUseGravity(false);
    body->setVelocity(velocity);
    return s;
}

TEST(IgnoredBodies, AShellNeverTouchesTheTankItIgnoresYetMeetsEverythingElse) {
    struct Case {
        const char* what;
        glm::vec3 from;      // relative to the shooter's origin
        glm::vec3 velocity;
        bool trigger;
    };
    const Case cases[] = {
        {"trigger born inside the hull, flying out", {0.8f, 0.5f, 1.4f}, {0, 0, 30}, true},
        {"trigger born clear, flying back through", {0, 0.5f, 3}, {0, 0, -30}, true},
        {"solid ball born inside the hull", {0.8f, 0.5f, 1.4f}, {0, 0, 30}, false},
        {"solid ball flying back through", {0, 0.5f, 3}, {0, 0, -30}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine engine;
        GameObject* shooter = tank(engine, "shooter", {0, 0, 0});
        auto* shooterLog = shooter->addComponent<ContactLog>();
        // Another tank beside the shooter and a wall behind it: the shell meets whichever lies on its way.
        tank(engine, "rival", {0, 0, c.velocity.z > 0 ? 6.0f : -6.0f});
        staticBox(engine, "wall", {0, 0.5f, c.velocity.z > 0 ? 12.0f : -12.0f}, {10, 2, 0.5f});
        GameObject* s = shell(engine, shooter->transform().position() + c.from, c.velocity, c.trigger);
        auto* log = s->addComponent<ContactLog>();
        s->getComponent<Rigidbody>()->ignoreCollisionsWith(shooter->getComponent<Rigidbody>());
        engine.runFor(20 * kFrame);  // far enough to meet the rival, not the wall
        EXPECT_EQ(log->countPrefix("trigger") + log->countPrefix("collision") -
                      log->count(c.trigger ? "triggerEnter:rival" : "collisionEnter:rival") -
                      log->count(c.trigger ? "triggerExit:rival" : "collisionExit:rival"),
                  0)
            << "only the rival is met";
        EXPECT_EQ(log->count(c.trigger ? "triggerEnter:rival" : "collisionEnter:rival"), 1);
        EXPECT_TRUE(shooterLog->events.empty()) << shooterLog->events.front();
        // Queries still see the shooter.
        EXPECT_EQ(Physics::overlapSphere(shooter->transform().position(), 0.5f).size(), 1u);
    }
}

TEST(IgnoredBodies, ARayCanPassOverTheCollidersItsFilterRefuses) {
    Engine engine;
    GameObject* shooter = tank(engine, "shooter", {0, 0, 0});
    tank(engine, "rival", {0, 0, 6});
    engine.runFor(kFrame);
    const BoxCollider* own = shooter->getComponent<BoxCollider>();
    const auto notOwn = [own](const Collider& c) { return &c != own; };
    // From inside the shooter's hull, straight ahead.
    const auto filtered = Physics::raycast({0, 0.5f, 0}, {0, 0, 1}, 20, Physics::kDefaultRaycastLayers,
                                           QueryTriggers::Ignore, notOwn);
    ASSERT_TRUE(filtered);
    EXPECT_EQ(filtered->collider->gameObject().name(), "rival");
}

} // namespace
} // namespace ta
