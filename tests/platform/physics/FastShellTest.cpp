// Shells at 36 units per second never pass through a thin wall or a tank without a contact.
#include <cmath>

#include <gtest/gtest.h>

#include "PhysicsKit.h"

namespace ta {
namespace {

using testing::ContactLog;
using testing::kFrame;
using testing::staticBox;

// A 0.2-unit shell: diameter 0.2, the harder case (a wider one cannot slip between two steps).
constexpr float kShellRadius = 0.1f;
constexpr float kShellSpeed = 36.0f;
constexpr float kDegToRad = 3.14159265f / 180.0f;

GameObject* shell(Engine& engine, const glm::vec3& position, const glm::vec3& velocity, bool trigger) {
    GameObject* o = engine.createObject("shell");
    o->transform().setPosition(position);
    auto* s = o->addComponent<SphereCollider>();
    s->setRadius(kShellRadius);
    s->setIsTrigger(trigger);
    auto* body = o->addComponent<Rigidbody>();
    body->setUseGravity(false);
    body->setVelocity(velocity);
    return o;
}

// Launch angles off the wall's normal, and start offsets that make the wall meet the shell at
// every phase of its 0.72-unit step.
struct Launch {
    float degrees;
    float phase;
    bool trigger;
};

std::vector<Launch> launches() {
    std::vector<Launch> out;
    for (int deg = -70; deg <= 70; deg += 14)
        for (float phase = 0.0f; phase < 0.72f; phase += 0.12f)
            for (const bool trigger : {true, false}) out.push_back({static_cast<float>(deg), phase, trigger});
    return out;
}

::testing::Message describe(const Launch& l) {
    return ::testing::Message() << l.degrees << " degrees, phase " << l.phase << ", trigger " << l.trigger;
}

TEST(PhysicsFastShell, NeverTunnelsThroughAHalfUnitWall) {
    for (const Launch& l : launches()) {
        SCOPED_TRACE(describe(l));
        Engine engine;
        GameObject* wall = staticBox(engine, "wall", {0, 0, 0}, {40, 4, 0.5f});
        auto* wallLog = wall->addComponent<ContactLog>();
        const float a = l.degrees * kDegToRad;
        const glm::vec3 dir(std::sin(a), 0, std::cos(a));
        GameObject* s = shell(engine, -dir * (6.0f + l.phase), dir * kShellSpeed, l.trigger);
        auto* log = s->addComponent<ContactLog>();
        engine.runFor(0.5);
        if (l.trigger) {
            EXPECT_EQ(log->events, (std::vector<std::string>{"triggerEnter:wall", "triggerExit:wall"}));
            EXPECT_EQ(wallLog->count("triggerEnter:shell"), 1);
        } else {
            EXPECT_EQ(log->count("collisionEnter:wall"), 1);
            EXPECT_EQ(wallLog->count("collisionEnter:shell"), 1);
            EXPECT_LT(s->transform().position().z, 0.0f);  // a solid shell stays on its side
        }
    }
}

TEST(PhysicsFastShell, HitsAMovingTankSizedBox) {
    for (const Launch& l : launches()) {
        SCOPED_TRACE(describe(l));
        Engine engine;
        GameObject* tank = engine.createObject("tank");
        tank->transform().setPosition({-3, 0.6f, 0});
        tank->addComponent<BoxCollider>()->setSize({2.0f, 1.2f, 2.6f});
        auto* body = tank->addComponent<Rigidbody>();
        body->setUseGravity(false);
        body->setVelocity({10.5f, 0, 0});  // crossing the shell's line at driving speed
        const float a = l.degrees * kDegToRad;
        const glm::vec3 dir(std::sin(a), 0, std::cos(a));
        GameObject* s = shell(engine, glm::vec3(0, 0.6f, 0) - dir * (10.0f + l.phase), dir * kShellSpeed, l.trigger);
        auto* log = s->addComponent<ContactLog>();
        engine.runFor(0.6);
        if (l.trigger) {
            EXPECT_EQ(log->count("triggerEnter:tank"), 1);
        } else {
            // The tank may catch a bounced shell again: what matters is that it never passes unseen.
            EXPECT_GE(log->count("collisionEnter:tank"), 1);
        }
    }
}

TEST(PhysicsFastShell, TouchesASmallBallExactlyWhenItPassesWithinReach) {
    // A ball of radius 0.25: a shell passing with its centre within 0.35 of the ball's touches it.
    constexpr float kBallRadius = 0.25f;
    for (const float offset : {0.0f, 0.2f, 0.3f, 0.4f, 0.6f}) {
        for (float phase = 0.0f; phase < 0.72f; phase += 0.12f) {
            SCOPED_TRACE(::testing::Message() << "offset " << offset << ", phase " << phase);
            Engine engine;
            GameObject* ball = engine.createObject("ball");
            auto* sphere = ball->addComponent<SphereCollider>();
            sphere->setRadius(kBallRadius);
            GameObject* s = shell(engine, {offset, 0, -6.0f - phase}, {0, 0, kShellSpeed}, true);
            auto* log = s->addComponent<ContactLog>();
            engine.runFor(0.4);
            EXPECT_EQ(log->count("triggerEnter:ball"), offset < kShellRadius + kBallRadius ? 1 : 0);
        }
    }
}

TEST(PhysicsFastShell, SameLaunchGivesTheSameOutcome) {
    auto run = [] {
        Engine engine;
        staticBox(engine, "wall", {0, 0, 5}, {10, 4, 0.5f});
        for (int i = 0; i < 8; ++i)
            shell(engine, {i * 0.3f - 1.0f, 0, 0}, glm::vec3(0.1f * i, 0, kShellSpeed), false);
        engine.runFor(1.0);
        std::vector<glm::vec3> out;
        for (GameObject* r : engine.rootObjects()) out.push_back(r->transform().position());
        return out;
    };
    EXPECT_EQ(run(), run());
}

} // namespace
} // namespace ta
