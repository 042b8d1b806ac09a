// A whole headless deathmatch with the autopilot, as fast as one core plays it: simulated
// seconds per wall-clock second, and the shares of that time spent building the scene, in the
// physics step, in the competitors' navigation queries and in the rest of the game logic.
#include <benchmark/benchmark.h>

#include "SimShares.h"
#include "app/DeathmatchSim.h"

namespace {

void BM_DeathmatchSim(benchmark::State& state) {
    ta::LaunchOptions options;
    options.mode = "deathmatch";
    ta::bench::benchWholeBattles(state, options, ta::DeathmatchSim::run);
}
BENCHMARK(BM_DeathmatchSim)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
