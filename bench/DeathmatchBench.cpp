// A whole headless deathmatch with the autopilot, as fast as one core plays it: simulated
// seconds per wall-clock second, and the shares of that time spent building the scene, in the
// physics step, in the competitors' navigation queries and in the rest of the game logic.
#include <benchmark/benchmark.h>

#include "SimShares.h"
#include "app/DeathmatchSim.h"
#include "content/ArenaHazardLooks.h"

namespace {

void BM_DeathmatchSim(benchmark::State& state) {
    ta::LaunchOptions options;
    options.mode = "deathmatch";
    ta::bench::benchWholeBattles(state, options, ta::DeathmatchSim::run);
}
BENCHMARK(BM_DeathmatchSim)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every round on one arena (1 to 7), its hazards on (1) or off
// (0): what the hazards cost the same battle.
void BM_DeathmatchSimOnArena(benchmark::State& state) {
    ta::LaunchOptions options;
    options.mode = "deathmatch";
    options.arena = static_cast<int>(state.range(0));
    ta::ArenaHazardLooks::setHazardsFed(state.range(1) != 0);
    ta::bench::benchWholeBattles(state, options, ta::DeathmatchSim::run);
    ta::ArenaHazardLooks::setHazardsFed(true);
}
BENCHMARK(BM_DeathmatchSimOnArena)
    ->ArgNames({"arena", "hazards"})
    ->ArgsProduct({{1, 2, 3, 4, 5, 6, 7}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
