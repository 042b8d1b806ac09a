// The shell storm of the benchmarks: 4 tanks wander among 40 obstacles on a 50 by 50 ground,
// each firing on a clock (spheres of radius 0.2 at 30 units/s with gravity, a blast of radius 5 on
// whatever they meet but other shells, which they pass through, gone after 2 s). The benchmark
// times it; the mix test plays its shots and blasts through the sound mixer.
#pragma once
#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace ta::storm {

constexpr int kTanks = 4;
constexpr int kObstacles = 40;
constexpr float kArenaHalf = 25.0f;
constexpr float kShellRadius = 0.2f;
constexpr float kShellSpeed = 30.0f;
constexpr float kShellLife = 2.0f;
constexpr float kBlastRadius = 5.0f;
constexpr float kBlastForce = 300.0f;
// Fired a little upwards, most come down on the ground inside the arena after about a second, so
// each tank fires 18 shells a second to keep some 60 in flight.
constexpr float kElevation = 0.12f;
constexpr float kFireInterval = 1.0f / 18.0f;
constexpr int kShellsAtThatRate = 60;
constexpr float kTankSpeed = 6.0f;
constexpr int kTankLayer = 8;
constexpr int kShellLayer = 9;
constexpr double kFrame = 1.0 / 60.0;
inline const glm::vec3 kTankSize(2.0f, 1.2f, 2.6f);

// The tanks' firing interval that keeps about `shells` in flight.
inline float fireIntervalFor(double shells) { return kFireInterval * static_cast<float>(kShellsAtThatRate / shells); }

inline glm::vec3 obstacleAt(int i) {
    return {(i % 8) * 6.0f - 21.0f + (i % 3) * 0.7f, 1.0f, (i / 8) * 9.0f - 18.0f + (i % 2) * 1.3f};
}
inline glm::vec3 obstacleSize(int i) { return {1.5f + (i % 3) * 0.5f, 2.0f, 1.5f + (i % 4) * 0.4f}; }

struct StormCount {
    long shots = 0, blasts = 0, struck = 0;
    int inFlight = 0, mostInFlight = 0;
    double inFlightFrames = 0;  // shells in flight summed over frames
    // Told of every shot (with the firing tank's index) and every blast; empty in the benchmark.
    std::function<void(int tank)> onShot;
    std::function<void()> onBlast;
};

// A shell bursts on the first collider it meets other than its own tank and other shells, pushing
// every tank body in the blast, and is gone after its life either way. Shells pass through each
// other (their pairs are still made and tracked), so that heavy fire keeps its shells in flight.
class StormShell : public ta::Component {
public:
    ta::Ref<ta::GameObject> owner;
    StormCount* count = nullptr;
    void start() override { engine().destroy(&gameObject(), kShellLife); }
    void onTriggerEnter(ta::Collider& other) override {
        if (burst_ || &other.gameObject() == owner.get() || other.gameObject().layer() == kShellLayer) return;
        burst_ = true;
        ++count->blasts;
        if (count->onBlast) count->onBlast();
        const glm::vec3 centre = transform().position();
        for (ta::Collider* c : ta::Physics::overlapSphere(centre, kBlastRadius, ta::Physics::layerBit(kTankLayer))) {
            if (ta::Rigidbody* body = c->attachedRigidbody()) {
                body->addExplosionForce(kBlastForce, centre, kBlastRadius);
                ++count->struck;
            }
        }
        engine().destroy(&gameObject());
    }
    void onDestroy() override { --count->inFlight; }

private:
    bool burst_ = false;
};

// Drives round the arena on a wavy course, turning back at the edges, and fires on a clock.
class StormTank : public ta::Component {
public:
    int index = 0;
    StormCount* count = nullptr;
    float fireInterval = kFireInterval;
    void fixedUpdate() override {
        const float t = static_cast<float>(engine().time().time);
        heading_ += 0.9f * std::sin(0.7f * t + static_cast<float>(index) * 1.7f) * 0.02f;
        glm::vec3 p = transform().position();
        if (std::abs(p.x) > kArenaHalf - 3 || std::abs(p.z) > kArenaHalf - 3) heading_ = std::atan2(-p.x, -p.z);
        const glm::vec3 dir(std::sin(heading_), 0.0f, std::cos(heading_));
        ta::Rigidbody* body = gameObject().getComponent<ta::Rigidbody>();
        body->setVelocity(dir * kTankSpeed);
        // Turn the hull towards the heading at a bounded rate.
        const float facing = std::atan2(transform().forward().x, transform().forward().z);
        const float turn = std::remainder(heading_ - facing, 6.2831853f);
        body->setAngularVelocity({0.0f, std::clamp(turn * 5.0f, -3.0f, 3.0f), 0.0f});
    }
    void update() override {
        reload_ -= static_cast<float>(engine().time().deltaTime);
        while (reload_ <= 0) {
            reload_ += fireInterval;
            fire();
        }
    }

private:
    void fire() {
        const float yaw = heading_ + 0.8f * std::sin(static_cast<float>(count->shots) * 2.3999632f);
        const glm::vec3 dir = glm::normalize(glm::vec3(std::sin(yaw), kElevation, std::cos(yaw)));
        ta::GameObject* s = engine().createObject("Shell");
        s->setLayer(kShellLayer);
        s->transform().setPosition(transform().position() + glm::vec3(0, 1.0f, 0) + dir * 1.8f);
        auto* sphere = s->addComponent<ta::SphereCollider>();
        sphere->setRadius(kShellRadius);
        sphere->setIsTrigger(true);
        s->addComponent<ta::Rigidbody>()->setVelocity(dir * kShellSpeed);
        auto* shell = s->addComponent<StormShell>();
        shell->owner = &gameObject();
        shell->count = count;
        ++count->shots;
        if (count->onShot) count->onShot(index);
        count->mostInFlight = std::max(count->mostInFlight, ++count->inFlight);
    }
    float heading_ = 0.0f;
    float reload_ = 0.0f;
};

inline void buildArena(ta::Engine& engine, StormCount& count, float fireInterval) {
    ta::GameObject* ground = engine.createObject("Ground");
    ground->transform().setPosition({0, -0.5f, 0});
    ground->addComponent<ta::BoxCollider>()->setSize({2 * kArenaHalf, 1, 2 * kArenaHalf});
    for (int i = 0; i < kObstacles; ++i) {
        ta::GameObject* o = engine.createObject("Obstacle");
        o->transform().setPosition(obstacleAt(i));
        o->addComponent<ta::BoxCollider>()->setSize(obstacleSize(i));
    }
    for (int i = 0; i < kTanks; ++i) {
        ta::GameObject* t = engine.createObject("Tank");
        t->setLayer(kTankLayer);
        t->transform().setPosition({i * 10.0f - 15.0f, 0.6f, -22.0f + (i % 2) * 3.0f});
        t->addComponent<ta::BoxCollider>()->setSize(kTankSize);
        auto* body = t->addComponent<ta::Rigidbody>();
        body->setMass(20.0f);
        body->setConstraints(ta::kFreezePositionY | ta::kFreezeRotationX | ta::kFreezeRotationZ);
        auto* tank = t->addComponent<StormTank>();
        tank->index = i;
        tank->count = &count;
        tank->fireInterval = fireInterval;
    }
}

} // namespace ta::storm
