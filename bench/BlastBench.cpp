// 200 bullets bursting on contact in one frame among 4 tanks (blast query, shields, damage,
// particles released, bullets removed, and the frame that removes them), beside the 200 bare
// overlap queries at the same points among the same bodies.
#include <vector>

#include <benchmark/benchmark.h>

#include "ai/CompetitorHealth.h"
#include "ai/CompetitorShooting.h"
#include "platform/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "projectiles/FxBullet.h"
#include "state/GeneralScript.h"

namespace {

constexpr int kTanks = 4;
constexpr int kShells = 200;
constexpr float kRadius = 5.0f;
constexpr double kFrame = 1.0 / 60.0;
constexpr float kHealth = 1e9f;

// Four deathmatch tanks in a square, 6 units apart: a blast on one reaches its two neighbours.
glm::vec3 tankAt(int i) { return {(i % 2) * 6.0f, 0.5f, (i / 2) * 6.0f}; }
// Each bullet just beside the tank it strikes, on a grid of 10 x 5 per tank, clear of every other
// collider until it is struck.
glm::vec3 shellAt(int i) {
    const int slot = i / kTanks;
    return tankAt(i % kTanks) + glm::vec3(-1.6f + (slot % 10) * 0.35f, 1.2f + (slot / 10) * 0.35f, 1.6f);
}

struct Battlefield {
    ta::Engine engine;
    std::vector<ta::CompetitorHealth*> tanks;
    std::vector<ta::Collider*> tankColliders;

    Battlefield() {
        ta::GeneralScript::restoreInitialValues();
        ta::GeneralScript::modePlayer = 1;
        ta::GameObject* ground = engine.createObject("Ground");
        ground->transform().setPosition({3, -0.5f, 3});
        ground->addComponent<ta::BoxCollider>()->setSize({60, 1, 60});
        for (int i = 0; i < kTanks; ++i) {
            ta::GameObject* root = engine.createObject("Tank");
            root->setTag("CompetitorMode1");
            root->transform().setPosition(tankAt(i));
            tankColliders.push_back(root->addComponent<ta::BoxCollider>());
            static_cast<ta::BoxCollider*>(tankColliders.back())->setSize({1.5f, 1.0f, 2.0f});
            root->addComponent<ta::Rigidbody>()->setIsKinematic(true);
            ta::GameObject* hull = engine.createObject("Hull", &root->transform());
            engine.createObject("HullMesh", &hull->transform());
            engine.createObject("Turret", &hull->transform())->addComponent<ta::CompetitorShooting>()->setEnabled(false);
            tanks.push_back(root->addComponent<ta::CompetitorHealth>());
        }
        engine.frame(kFrame);
    }
    ~Battlefield() { ta::GeneralScript::restoreInitialValues(); }

    std::vector<ta::FxBullet1*> loadShells() {
        std::vector<ta::FxBullet1*> shells;
        for (int i = 0; i < kShells; ++i) {
            ta::GameObject* s = engine.createObject("Shell");
            s->transform().setPosition(shellAt(i));
            auto* sphere = s->addComponent<ta::SphereCollider>();
            sphere->setRadius(0.15f);
            sphere->setIsTrigger(true);
            s->addComponent<ta::Rigidbody>()->setUseGravity(false);
            auto* shell = s->addComponent<ta::FxBullet1>();
            shell->idTank = 0;
            shells.push_back(shell);
        }
        engine.frame(kFrame);  // their starts
        for (auto* t : tanks) t->m_CurrentHealth = kHealth;
        return shells;
    }
};

void BM_Blast200(benchmark::State& state) {
    Battlefield field;
    for (auto _ : state) {
        state.PauseTiming();
        field.engine.runFor(1.0);  // the last round's particles run out
        std::vector<ta::FxBullet1*> shells = field.loadShells();
        state.ResumeTiming();
        for (int i = 0; i < kShells; ++i) shells[i]->onTriggerEnter(*field.tankColliders[i % kTanks]);
        field.engine.frame(kFrame);  // the frame that removes them
    }
    state.SetItemsProcessed(state.iterations() * kShells);
}
BENCHMARK(BM_Blast200)->Unit(benchmark::kMicrosecond);

void BM_OverlapSphere200(benchmark::State& state) {
    Battlefield field;
    field.loadShells();  // the same 200 bullets in the world as when they burst
    std::vector<glm::vec3> centres;
    for (int i = 0; i < kShells; ++i) centres.push_back(shellAt(i));
    for (auto _ : state) {
        for (const glm::vec3& c : centres) benchmark::DoNotOptimize(ta::Physics::overlapSphere(c, kRadius));
    }
    state.SetItemsProcessed(state.iterations() * kShells);
}
BENCHMARK(BM_OverlapSphere200)->Unit(benchmark::kMicrosecond);

} // namespace
