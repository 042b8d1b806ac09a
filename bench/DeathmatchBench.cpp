// A whole headless deathmatch with the autopilot, as fast as one core plays it: simulated
// seconds per wall-clock second, and the shares of that time spent building the scene, in the
// physics step, in the competitors' navigation queries and in the rest of the game logic.
#include <benchmark/benchmark.h>

#include "SimShares.h"
#include "app/DeathmatchSim.h"
#include "content/ArenaHazardLooks.h"
#include "maps/HazardTally.h"

namespace {

void BM_DeathmatchSim(benchmark::State& state) {
    ta::LaunchOptions options;
    options.mode = "deathmatch";
    ta::bench::benchWholeBattles(state, options, ta::DeathmatchSim::run);
}
BENCHMARK(BM_DeathmatchSim)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every round on one arena (1 to 7), its hazards on (1) or off
// (0): what the hazards cost the same battle, and how many hazard objects they keep alive on
// average and make per simulated second (nearly all of them physics bodies).
void BM_DeathmatchSimOnArena(benchmark::State& state) {
    ta::LaunchOptions options;
    options.mode = "deathmatch";
    options.arena = static_cast<int>(state.range(0));
    ta::ArenaHazardLooks::setHazardsFed(state.range(1) != 0);
    double simSeconds = 0, liveObjectSeconds = 0, made = 0;
    const auto runCounted = [&](ta::Engine& engine, const ta::LaunchOptions& o, std::ostream& out,
                                ta::HeadlessBattle::Outcome* measured) {
        const int result = ta::DeathmatchSim::run(engine, o, out, measured);
        const double now = engine.time().unscaledTime;
        simSeconds += now;
        liveObjectSeconds += ta::HazardTally::liveObjectSeconds(now);
        made += ta::HazardTally::objectsMade();
        return result;
    };
    ta::bench::benchWholeBattles(state, options, runCounted);
    state.counters["hazard_objects_live"] = liveObjectSeconds / simSeconds;
    state.counters["hazard_objects_made_per_s"] = made / simSeconds;
    ta::ArenaHazardLooks::setHazardsFed(true);
}
BENCHMARK(BM_DeathmatchSimOnArena)
    ->ArgNames({"arena", "hazards"})
    ->ArgsProduct({{1, 2, 3, 4, 5, 6, 7}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
