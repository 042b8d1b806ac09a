// overlapSphere and raycast: exact membership, layer masks, triggers, nearest hit, bad input.
#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "PhysicsKit.h"
#include "platform/physics/Physics.h"

namespace ta {
namespace {

using testing::kFrame;
using testing::staticBox;

constexpr int kTankLayer = 8;

class PhysicsQuery : public ::testing::Test {
protected:
    void SetUp() override {
        // A row of unit boxes along x: centres at 0, 2, 4, 6, 8; the one at 4 on the tank layer.
        for (int i = 0; i < 5; ++i)
            boxes.push_back(staticBox(engine, "box" + std::to_string(i), {i * 2.0f, 0, 0}, {1, 1, 1},
                                      i == 2 ? kTankLayer : 0));
        trigger = staticBox(engine, "trigger", {3, 0, 0}, {0.5f, 0.5f, 0.5f});
        trigger->getComponent<BoxCollider>()->setIsTrigger(true);
        engine.frame(kFrame);
    }
    std::vector<std::string> names(const std::vector<Collider*>& found) {
        std::vector<std::string> out;
        for (Collider* c : found) out.push_back(c->name());
        return out;
    }
    // A body of two colliders: a box on the body's object and a sphere on a child above it.
    void tankWithTurret(const glm::vec3& at) {
        GameObject* tank = engine.createObject("tank");
        tank->transform().setPosition(at);
        tank->addComponent<Rigidbody>()->setUseGravity(false);
        tank->addComponent<BoxCollider>();
        GameObject* turret = engine.createObject("turret", &tank->transform());
        turret->transform().setLocalPosition({0, 1, 0});
        turret->addComponent<SphereCollider>();
        engine.frame(kFrame);
    }
    Engine engine;
    std::vector<GameObject*> boxes;
    GameObject* trigger = nullptr;
};

TEST_F(PhysicsQuery, OverlapSphereReturnsExactlyTheCollidersWithinTheRadius) {
    struct Case {
        glm::vec3 centre;
        float radius;
        std::uint32_t mask;
        QueryTriggers triggers;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        // Box faces at 0.5 and 1.5: a radius of 0.45 around x=1 reaches neither.
        {{1, 0, 0}, 0.45f, Physics::kAllLayers, QueryTriggers::Collide, {}},
        {{1, 0, 0}, 0.55f, Physics::kAllLayers, QueryTriggers::Collide, {"box0", "box1"}},
        {{4, 0, 0}, 2.6f, Physics::kAllLayers, QueryTriggers::Collide, {"box1", "box2", "box3", "trigger"}},
        {{4, 0, 0}, 2.6f, Physics::kAllLayers, QueryTriggers::Ignore, {"box1", "box2", "box3"}},
        {{4, 0, 0}, 2.6f, Physics::layerBit(kTankLayer), QueryTriggers::Collide, {"box2"}},
        {{4, 0, 0}, 2.6f, ~Physics::layerBit(kTankLayer), QueryTriggers::Ignore, {"box1", "box3"}},
        {{4, 0, 0}, 100.0f, Physics::kAllLayers, QueryTriggers::Ignore, {"box0", "box1", "box2", "box3", "box4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "centre x " << c.centre.x << " radius " << c.radius);
        EXPECT_EQ(names(Physics::overlapSphere(c.centre, c.radius, c.mask, c.triggers)), c.expected);
    }
}

TEST_F(PhysicsQuery, OverlapSphereListsEachColliderOfABodyOnce) {
    tankWithTurret({0, 5, 0});
    EXPECT_EQ(names(Physics::overlapSphere({0, 5.5f, 0}, 2.0f)), (std::vector<std::string>{"tank", "turret"}));
}

// A query's own filter gives what filtering its result would, in the same order, including for
// each collider of a compound body on its own.
TEST_F(PhysicsQuery, OverlapSphereWithAFilterKeepsOnlyWhatItAccepts) {
    tankWithTurret({4, 2, 0});
    const struct {
        const char* what;
        ColliderFilter only;
    } cases[] = {
        {"odd boxes", [](const Collider& c) { return c.name() == "box1" || c.name() == "box3"; }},
        {"the turret of a body", [](const Collider& c) { return c.name() == "turret"; }},
        {"the trigger", [](const Collider& c) { return c.isTrigger(); }},
        {"everything", [](const Collider&) { return true; }},
        {"nothing", [](const Collider&) { return false; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Collider*> expected = Physics::overlapSphere({4, 0, 0}, 4.0f);
        std::erase_if(expected, [&](Collider* x) { return !c.only(*x); });
        EXPECT_EQ(Physics::overlapSphere({4, 0, 0}, 4.0f, Physics::kAllLayers, QueryTriggers::Collide, c.only), expected);
    }
    // The layer mask and the trigger switch still apply first.
    const ColliderFilter all = [](const Collider&) { return true; };
    EXPECT_EQ(names(Physics::overlapSphere({4, 0, 0}, 2.6f, Physics::layerBit(kTankLayer), QueryTriggers::Ignore, all)),
              (std::vector<std::string>{"box2"}));
}

TEST_F(PhysicsQuery, RaycastReturnsTheNearestHit) {
    auto hit = Physics::raycast({-5, 0, 0}, {1, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->name(), "box0");
    EXPECT_NEAR(hit->distance, 4.5f, 0.02f);
    EXPECT_NEAR(hit->point.x, -0.5f, 0.02f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 0.01f);

    hit = Physics::raycast({20, 0, 0}, {-1, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->name(), "box4");
}

TEST_F(PhysicsQuery, RaycastSkipsTriggersAndMaskedLayersUnlessAsked) {
    // From between box1 and box2, towards +x: the trigger at 3 lies past box2's face at 3.5? No:
    // box2 spans 3.5..4.5, the trigger 2.75..3.25, so the trigger comes first when asked for.
    auto hit = Physics::raycast({2.6f, 0, 0}, {1, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->name(), "box2");
    hit = Physics::raycast({2.6f, 0, 0}, {1, 0, 0}, Physics::kMaxRayDistance, Physics::kAllLayers,
                           QueryTriggers::Collide);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->name(), "trigger");
    hit = Physics::raycast({2.6f, 0, 0}, {1, 0, 0}, Physics::kMaxRayDistance, ~Physics::layerBit(kTankLayer));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->name(), "box3");
    EXPECT_FALSE(Physics::raycast({2.6f, 0, 0}, {1, 0, 0}, 0.5f));  // too short to reach box2
    boxes[2]->setLayer(Physics::kIgnoreRaycastLayer);  // the default mask leaves this layer out
    hit = Physics::raycast({2.6f, 0, 0}, {1, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->name(), "box3");
}

// A body whose colliders sit on different layers: a mask picks its colliders one by one, and a
// ray passes through what the mask leaves out to the nearest collider it keeps.
TEST_F(PhysicsQuery, MasksPickSingleCollidersOfABodyOnMixedLayers) {
    constexpr int kShellLayer = 9;
    GameObject* tank = engine.createObject("tank");
    tank->transform().setPosition({0, 10, 0});
    tank->addComponent<Rigidbody>()->setIsKinematic(true);
    auto part = [&](const char* name, float z, int layer, bool trigger) {
        GameObject* o = engine.createObject(name, &tank->transform());
        o->setLayer(layer);
        o->transform().setLocalPosition({0, 0, z});
        auto* c = o->addComponent<BoxCollider>();
        c->setSize({1, 1, 1});
        c->setIsTrigger(trigger);
    };
    part("shield", 0, kShellLayer, true);
    part("hull", 2, kTankLayer, false);
    part("armour", 4, 0, false);
    engine.frame(kFrame);
    struct Case {
        std::uint32_t mask;
        QueryTriggers triggers;
        std::vector<std::string> overlap;
        const char* rayHit;  // the ray from z = -5 along +z
    };
    const std::uint32_t tankBit = Physics::layerBit(kTankLayer), shellBit = Physics::layerBit(kShellLayer);
    const std::vector<Case> cases = {
        {Physics::kAllLayers, QueryTriggers::Collide, {"shield", "hull", "armour"}, "shield"},
        {Physics::kAllLayers, QueryTriggers::Ignore, {"hull", "armour"}, "hull"},
        {tankBit, QueryTriggers::Collide, {"hull"}, "hull"},
        {shellBit, QueryTriggers::Collide, {"shield"}, "shield"},
        {shellBit, QueryTriggers::Ignore, {}, nullptr},
        {Physics::layerBit(0), QueryTriggers::Collide, {"armour"}, "armour"},
        {Physics::layerBit(5), QueryTriggers::Collide, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mask " << c.mask << (c.triggers == QueryTriggers::Ignore ? " without triggers" : ""));
        EXPECT_EQ(names(Physics::overlapSphere({0, 10, 2}, 3.0f, c.mask, c.triggers)), c.overlap);
        const auto hit = Physics::raycast({0, 10, -5}, {0, 0, 1}, 100.0f, c.mask, c.triggers);
        ASSERT_EQ(hit.has_value(), c.rayHit != nullptr);
        if (hit) {
            EXPECT_EQ(hit->collider->name(), c.rayHit);
        }
    }
}

TEST_F(PhysicsQuery, QueriesSeeAColliderOnlyWhileItsObjectIsActive) {
    boxes[0]->setActive(false);
    EXPECT_EQ(names(Physics::overlapSphere({0, 0, 0}, 0.6f)), std::vector<std::string>{});
    auto hit = Physics::raycast({-5, 0, 0}, {1, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->name(), "box1");
    boxes[0]->setActive(true);
    EXPECT_EQ(names(Physics::overlapSphere({0, 0, 0}, 0.6f)), std::vector<std::string>{"box0"});
}

// The step skips static colliders whose transforms did not change; a move made through any
// ancestor is a change too.
TEST_F(PhysicsQuery, StaticCollidersMovedThroughAnAncestorAreFoundWhereTheyWent) {
    struct Case {
        const char* what;
        std::function<void(Transform& grandparent)> move;
        glm::vec3 whereNow;  // the wall's centre after the move
    };
    const std::vector<Case> cases = {
        {"grandparent moved", [](Transform& g) { g.setPosition({0, 0, 30}); }, {10, 0, 30}},
        {"grandparent turned", [](Transform& g) { g.setEulerAngles({0, 90, 0}); }, {0, 0, -10}},
        {"grandparent scaled", [](Transform& g) { g.setLocalScale({2, 2, 2}); }, {20, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* grandparent = engine.createObject("grandparent");
        grandparent->transform().setPosition({0, 0, 20});
        GameObject* parent = engine.createObject("parent", &grandparent->transform());
        GameObject* wall = engine.createObject("wall", &parent->transform());
        wall->transform().setLocalPosition({10, 0, 0});
        wall->addComponent<BoxCollider>()->setSize({1, 1, 1});
        grandparent->transform().setPosition({0, 0, 0});
        engine.frame(kFrame);
        engine.frame(kFrame);  // steps with nothing moved: the wall stays put
        ASSERT_EQ(names(Physics::overlapSphere({10, 0, 0}, 0.6f)), std::vector<std::string>{"wall"});
        c.move(grandparent->transform());
        engine.frame(kFrame);
        EXPECT_TRUE(names(Physics::overlapSphere({10, 0, 0}, 0.6f)).empty());
        EXPECT_EQ(names(Physics::overlapSphere(c.whereNow, 0.6f)), std::vector<std::string>{"wall"});
        auto hit = Physics::raycast(c.whereNow + glm::vec3(0, 5, 0), {0, -1, 0});
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider->name(), "wall");
        engine.destroy(grandparent);
        engine.frame(kFrame);
    }
}

TEST_F(PhysicsQuery, BadInputGivesAnEmptyResultAndLeavesTheWorldWorking) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_TRUE(Physics::overlapSphere({0, 0, 0}, 0.0f).empty());
    EXPECT_TRUE(Physics::overlapSphere({0, 0, 0}, -1.0f).empty());
    EXPECT_TRUE(Physics::overlapSphere({nan, 0, 0}, 1.0f).empty());
    EXPECT_TRUE(Physics::overlapSphere({0, 0, 0}, inf).empty());
    EXPECT_FALSE(Physics::raycast({0, 5, 0}, {0, 0, 0}));
    EXPECT_FALSE(Physics::raycast({nan, 5, 0}, {0, -1, 0}));
    EXPECT_FALSE(Physics::raycast({0, 5, 0}, {0, -1, 0}, -2.0f));
    EXPECT_TRUE(Physics::raycast({0, 5, 0}, {0, -1, 0}, inf));  // capped, not refused

    // A body moved to NaN by game code keeps its last pose; the others are unaffected.
    GameObject* ball = testing::ball(engine, "ball", {0, 3, 0}, 0.5f);
    engine.frame(kFrame);
    ball->transform().setPosition({nan, 0, 0});
    engine.runFor(0.5);
    EXPECT_EQ(names(Physics::overlapSphere({0, 0, 0}, 0.6f)), std::vector<std::string>{"box0"});
    const glm::vec3 p = ball->getComponent<Rigidbody>()->position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

} // namespace
} // namespace ta
