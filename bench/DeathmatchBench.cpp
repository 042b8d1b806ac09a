// A whole headless deathmatch with the autopilot, as fast as one core plays it: simulated
// seconds per wall-clock second, and the shares of that time spent in the physics step, in the
// competitors' navigation queries and in the rest of the game logic.
#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>

#include "ai/NavigationStopwatch.h"
#include "app/DeathmatchSim.h"
#include "content/GameContent.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

using Clock = std::chrono::steady_clock;

// Two services around the physics world's fixed step: the time between them is physics.
struct PhysicsSplit {
    Clock::time_point started;
    double seconds = 0;
};

class BeforePhysics : public ta::EngineService {
public:
    explicit BeforePhysics(ta::Engine&) {}
    PhysicsSplit* split = nullptr;
    int priority() const override { return ta::PhysicsWorld::kPriority - 1; }
    void fixedStep(ta::Engine&, double) override {
        if (split) split->started = Clock::now();
    }
};

class AfterPhysics : public ta::EngineService {
public:
    explicit AfterPhysics(ta::Engine&) {}
    PhysicsSplit* split = nullptr;
    int priority() const override { return ta::PhysicsWorld::kPriority + 1; }
    void fixedStep(ta::Engine&, double) override {
        if (split) split->seconds += std::chrono::duration<double>(Clock::now() - split->started).count();
    }
};

void BM_DeathmatchSim(benchmark::State& state) {
    ta::Log::setConsoleLevel(ta::Log::Level::Error);
    double simSeconds = 0, wallSeconds = 0, physicsSeconds = 0, navSeconds = 0;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        ta::EngineConfig cfg;
        cfg.seed = seed++;
        ta::Engine engine(cfg);
        ta::GameContent::registerAll(engine);
        PhysicsSplit split;
        engine.service<ta::PhysicsWorld>();
        engine.service<BeforePhysics>().split = &split;
        engine.service<AfterPhysics>().split = &split;
        ta::NavigationStopwatch::seconds = 0;
        ta::NavigationStopwatch::running = true;

        ta::LaunchOptions options;
        options.command = ta::LaunchOptions::Command::Sim;
        options.mode = "deathmatch";
        options.autopilot = true;
        options.seed = cfg.seed;
        std::ostringstream out;
        const auto start = Clock::now();
        ta::DeathmatchSim::run(engine, options, out);
        wallSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        ta::NavigationStopwatch::running = false;
        simSeconds += engine.time().unscaledTime;
        physicsSeconds += split.seconds;
        navSeconds += ta::NavigationStopwatch::seconds;
    }
    state.counters["sim_per_wall"] = simSeconds / wallSeconds;
    state.counters["physics_share"] = physicsSeconds / wallSeconds;
    state.counters["navigation_share"] = navSeconds / wallSeconds;
    state.counters["logic_share"] = 1.0 - (physicsSeconds + navSeconds) / wallSeconds;
}
BENCHMARK(BM_DeathmatchSim)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
