// One physics step of an arena (4 tank bodies, 60 shells in flight, 40 obstacles, the ground)
// through our layer with its hooks, beside the same bodies stepped straight on Bullet.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include "platform/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

constexpr int kTanks = 4;
constexpr int kShells = 60;
constexpr int kObstacles = 40;
constexpr float kArenaHalf = 25.0f;
constexpr float kShellSpeed = 36.0f;
constexpr float kShellRadius = 0.2f;
constexpr float kStep = 0.02f;
const glm::vec3 kTankSize(2.0f, 1.2f, 2.6f);
const glm::vec3 kObstacleSize(2.0f, 2.0f, 2.0f);

// Eight columns and five rows, each box resting on the ground at y = 0. Obstacle 10 is in column
// 2, row 1, at (-9, 1, -9).
glm::vec3 obstacleAt(int i) { return {(i % 8) * 6.0f - 21.0f, 1.0f, (i / 8) * 9.0f - 18.0f}; }
glm::vec3 tankAt(int i) { return {i * 10.0f - 15.0f, 0.6f, -22.0f}; }
// Even tanks drive towards negative z and odd ones towards positive z.
glm::vec3 tankVelocity(int i) { return {0.0f, 0.0f, i % 2 ? 7.5f : -7.5f}; }
// Ten columns and six rows at three heights. Shell 25 starts at x = 22.5 - 20 = 2.5, y = 0.9, z =
// 14 - 20 = -6.
glm::vec3 shellAt(int i) { return {(i % 10) * 4.5f - 20.0f, 0.6f + (i % 3) * 0.3f, (i / 10) * 7.0f - 20.0f}; }
glm::vec3 shellVelocity(int i) {
    const float a = static_cast<float>(i) * 2.3999632f;  // golden angle: directions all round
    // Sine and cosine of one angle keep the speed at 36 in every direction. In a step of 0.02 s a
    // shell covers 0.72 units, more than its own diameter of 0.4.
    return {std::sin(a) * kShellSpeed, 0.0f, std::cos(a) * kShellSpeed};
}
// Anything that leaves the arena comes back on the other side, so the load stays the same.
bool wrap(glm::vec3& p) {
    bool moved = false;
    // Only x and z wrap; height is left to the physics. The shift is one whole arena width, so the
    // overshoot is kept: 25.3 becomes -24.7, while exactly 25 stays. The result lets callers write
    // a position back only when it changed.
    for (int axis : {0, 2}) {
        if (p[axis] > kArenaHalf) p[axis] -= 2 * kArenaHalf, moved = true;
        else if (p[axis] < -kArenaHalf) p[axis] += 2 * kArenaHalf, moved = true;
    }
    return moved;
}

// Adds up all six contact and trigger hooks in one total. The tanks and the shells each carry one,
// the ground and obstacles none.
class HookCounter : public ta::Component {
public:
    long hooks = 0;
    void onCollisionEnter(const ta::Collision&) override { ++hooks; }
    void onCollisionStay(const ta::Collision&) override { ++hooks; }
    void onCollisionExit(const ta::Collision&) override { ++hooks; }
    void onTriggerEnter(ta::Collider&) override { ++hooks; }
    void onTriggerStay(ta::Collider&) override { ++hooks; }
    void onTriggerExit(ta::Collider&) override { ++hooks; }
};

void BM_PhysicsStepLayer(benchmark::State& state) {
    ta::Engine engine;
    auto box = [&](const char* name, const glm::vec3& p, const glm::vec3& size) {
        ta::GameObject* o = engine.createObject(name);
        o->transform().setPosition(p);
        o->addComponent<ta::BoxCollider>()->setSize(size);
        return o;
    };
    box("Ground", {0, -0.5f, 0}, {2 * kArenaHalf, 1, 2 * kArenaHalf});
    for (int i = 0; i < kObstacles; ++i) box("Obstacle", obstacleAt(i), kObstacleSize);
    std::vector<ta::Rigidbody*> tanks, shells;
    std::vector<HookCounter*> counters;
    for (int i = 0; i < kTanks; ++i) {
        ta::GameObject* t = box("Tank", tankAt(i), kTankSize);
        auto* body = t->addComponent<ta::Rigidbody>();
        // Keeps the tanks from tipping over, as the zero angular factor does in the raw benchmark.
        body->setConstraints(ta::kFreezeRotation);
        tanks.push_back(body);
        counters.push_back(t->addComponent<HookCounter>());
    }
    for (int i = 0; i < kShells; ++i) {
        ta::GameObject* s = engine.createObject("Shell");
        s->transform().setPosition(shellAt(i));
        auto* sphere = s->addComponent<ta::SphereCollider>();
        sphere->setRadius(kShellRadius);
        sphere->setIsTrigger(true);
        auto* body = s->addComponent<ta::Rigidbody>();
        body->setUseGravity(false);
        body->setVelocity(shellVelocity(i));
        shells.push_back(body);
        counters.push_back(s->addComponent<HookCounter>());
    }
    // The world is stepped directly, so the rest of an engine frame stays out of the measurement.
    ta::PhysicsWorld& world = engine.service<ta::PhysicsWorld>();
    for (auto _ : state) {
        for (int i = 0; i < kTanks; ++i) {
            // The drive is set again before each step, since contacts may have changed it. The
            // vertical speed is carried over, or the tank would lose what gravity had built up.
            tanks[i]->setVelocity(tankVelocity(i) + glm::vec3(0, tanks[i]->velocity().y, 0));
            glm::vec3 p = tanks[i]->transform().position();
            if (wrap(p)) tanks[i]->transform().setPosition(p);
        }
        for (ta::Rigidbody* s : shells) {
            glm::vec3 p = s->transform().position();
            if (wrap(p)) s->transform().setPosition(p);
        }
        world.step(kStep);
    }
    long hooks = 0;
    for (HookCounter* c : counters) hooks += c->hooks;
    state.counters["hooks/step"] = benchmark::Counter(static_cast<double>(hooks) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PhysicsStepLayer);

void BM_PhysicsStepRaw(benchmark::State& state) {
    // Locals are destroyed in reverse order, so the world goes before the solver, broadphase and
    // dispatcher it points to. Objects and shapes are declared after the world and go before it,
    // objects first because they point to the shapes.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.setGravity(btVector3(0, -9.81f, 0));
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    auto boxShape = [&](const glm::vec3& size) {
        // Bullet takes half sizes: a tank of 2 x 1.2 x 2.6 becomes 1 x 0.6 x 1.3.
        auto s = std::make_unique<btBoxShape>(btVector3(size.x, size.y, size.z) * 0.5f);
        s->setMargin(0.01f);
        shapes.push_back(std::move(s));
        // The plain pointer stays valid when the vector grows, because only the owning pointers
        // move, not the shapes.
        return shapes.back().get();
    };
    auto addStatic = [&](const glm::vec3& p, const glm::vec3& size) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(boxShape(size));
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
        world.addCollisionObject(o.get());
        objects.push_back(std::move(o));
    };
    addStatic({0, -0.5f, 0}, {2 * kArenaHalf, 1, 2 * kArenaHalf});
    for (int i = 0; i < kObstacles; ++i) addStatic(obstacleAt(i), kObstacleSize);
    std::vector<btRigidBody*> tanks, shells;
    auto addBody = [&](btCollisionShape* shape, const glm::vec3& p) {
        btVector3 inertia(0, 0, 0);
        shape->calculateLocalInertia(1.0f, inertia);
        // Without a motion state the body's own world transform is the only position, which is
        // what wrapBody reads and writes.
        auto body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(1.0f, nullptr, shape, inertia));
        body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
        // Bodies never fall asleep, so the load does not drop as the run goes on.
        body->setActivationState(DISABLE_DEACTIVATION);
        btRigidBody* raw = body.get();
        objects.push_back(std::move(body));
        return raw;
    };
    for (int i = 0; i < kTanks; ++i) {
        btRigidBody* b = addBody(boxShape(kTankSize), tankAt(i));
        b->setAngularFactor(btVector3(0, 0, 0));
        // A sweep happens only when a body moves more than 0.5 in one step. Driving covers just
        // 7.5 x 0.02 = 0.15, so it does not reach that by itself. The swept sphere of 0.54 fits
        // within the tank's half height of 0.6.
        b->setCcdMotionThreshold(0.5f);
        b->setCcdSweptSphereRadius(0.54f);
        world.addRigidBody(b);
        tanks.push_back(b);
    }
    for (int i = 0; i < kShells; ++i) {
        shapes.push_back(std::make_unique<btSphereShape>(kShellRadius));
        btRigidBody* b = addBody(shapes.back().get(), shellAt(i));
        // Shells are still found in contact but are not pushed, matching the triggers of the other
        // benchmark.
        b->setCollisionFlags(b->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        // Must come before addRigidBody, which otherwise gives the body the world's gravity.
        b->setFlags(BT_DISABLE_WORLD_GRAVITY);
        world.addRigidBody(b);
        b->setGravity(btVector3(0, 0, 0));
        const glm::vec3 v = shellVelocity(i);
        b->setLinearVelocity(btVector3(v.x, v.y, v.z));
        shells.push_back(b);
    }
    auto wrapBody = [](btRigidBody* b) {
        const btVector3 o = b->getWorldTransform().getOrigin();
        glm::vec3 p(o.x(), o.y(), o.z());
        if (wrap(p)) b->getWorldTransform().setOrigin(btVector3(p.x, p.y, p.z));
    };
    for (auto _ : state) {
        for (int i = 0; i < kTanks; ++i) {
            const glm::vec3 v = tankVelocity(i);
            tanks[i]->setLinearVelocity(btVector3(v.x, tanks[i]->getLinearVelocity().y(), v.z));
            wrapBody(tanks[i]);
        }
        for (btRigidBody* s : shells) wrapBody(s);
        // With 0 substeps Bullet advances once by exactly the time given, instead of saving up
        // time for fixed steps of its own.
        world.stepSimulation(kStep, 0);
    }
    // The objects are destroyed before the world, so they are taken out first, or the world would
    // keep pointers to freed memory. upcast gives null for the ground and obstacles; rigid bodies
    // need their own call, which also drops them from the world's list of moving bodies.
    for (auto& o : objects)
        if (btRigidBody* b = btRigidBody::upcast(o.get())) world.removeRigidBody(b);
        else world.removeCollisionObject(o.get());
}
BENCHMARK(BM_PhysicsStepRaw);

} // namespace
