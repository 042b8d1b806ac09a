// Where a headless battle's wall-clock time goes: building the scene (its arena's navigation mesh
// included), the physics step (two services around the physics world's fixed step), the
// competitors' navigation queries (their stopwatch), and the rest of the game logic. Shared by
// the whole-battle benchmarks.
#pragma once
#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>

#include "ai/NavigationStopwatch.h"
#include "app/HeadlessBattle.h"
#include "app/LaunchOptions.h"
#include "app/NavMeshBake.h"
#include "content/GameContent.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/physics/PhysicsWorld.h"

namespace ta::bench {

using Clock = std::chrono::steady_clock;

struct PhysicsSplit {
    Clock::time_point started;
    double seconds = 0;
};

class BeforePhysics : public EngineService {
public:
    explicit BeforePhysics(Engine&) {}
    PhysicsSplit* split = nullptr;
    int priority() const override { return PhysicsWorld::kPriority - 1; }
    void fixedStep(Engine&, double) override {
        if (split) split->started = Clock::now();
    }
};

class AfterPhysics : public EngineService {
public:
    explicit AfterPhysics(Engine&) {}
    PhysicsSplit* split = nullptr;
    int priority() const override { return PhysicsWorld::kPriority + 1; }
    void fixedStep(Engine&, double) override {
        if (split) split->seconds += std::chrono::duration<double>(Clock::now() - split->started).count();
    }
};

// Sums over the runs of one benchmark; one run at a time.
class SimShares {
public:
    // Before a run: the engine measured from its first physics step.
    void watch(Engine& engine) {
        split_ = PhysicsSplit{};
        engine.service<PhysicsWorld>();
        engine.service<BeforePhysics>().split = &split_;
        engine.service<AfterPhysics>().split = &split_;
        NavigationStopwatch::seconds = 0;
        NavigationStopwatch::running = true;
    }
    // After a run of `wallSeconds`, `loadSeconds` of it building the scene, that simulated
    // `simSeconds`.
    void add(double simSeconds, double wallSeconds, double loadSeconds, const Engine& engine) {
        if (const PhysicsWorld* world = engine.findService<PhysicsWorld>()) bullet_ += world->bulletStepSeconds();
        NavigationStopwatch::running = false;
        sim_ += simSeconds;
        wall_ += wallSeconds;
        load_ += loadSeconds;
        physics_ += split_.seconds;
        nav_ += NavigationStopwatch::seconds;
    }
    void report(benchmark::State& state) const {
        state.counters["sim_per_wall"] = sim_ / wall_;
        state.counters["load_share"] = load_ / wall_;
        state.counters["physics_share"] = physics_ / wall_;
        state.counters["navigation_share"] = nav_ / wall_;
        state.counters["logic_share"] = 1.0 - (load_ + physics_ + nav_) / wall_;
        // Our whole physics step over Bullet's own step inside it.
        if (bullet_ > 0) state.counters["physics_vs_bullet"] = physics_ / bullet_;
        // The frames alone, without building the scene.
        state.counters["play_sim_per_wall"] = sim_ / (wall_ - load_);
    }

private:
    PhysicsSplit split_;
    double sim_ = 0, wall_ = 0, load_ = 0, physics_ = 0, nav_ = 0, bullet_ = 0;
};

// One whole headless battle per iteration with the autopilot, seeds 1, 2, 3, ..., then the shares.
// `run` is a headless runner (DeathmatchSim::run, CampaignSim::run).
template <class Run>
void benchWholeBattles(benchmark::State& state, LaunchOptions options, Run run) {
    Log::setConsoleLevel(Log::Level::Error);
    SimShares shares;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        EngineConfig cfg;
        cfg.seed = seed++;
        cfg.bakedFolder = NavMeshBake::shippedFolder();  // as the game's sim runs
        cfg.unseen = true;
        Engine engine(cfg);
        GameContent::registerAll(engine);
        shares.watch(engine);
        options.command = LaunchOptions::Command::Sim;
        options.autopilot = true;
        options.seed = cfg.seed;
        std::ostringstream out;
        HeadlessBattle::Outcome measured;
        run(engine, options, out, &measured);
        shares.add(engine.time().unscaledTime, measured.wallSeconds, measured.loadWallSeconds, engine);
    }
    shares.report(state);
}

} // namespace ta::bench
