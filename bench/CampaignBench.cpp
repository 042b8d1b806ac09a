// Whole headless campaign levels with the autopilot (the first, a middle and the last), as fast
// as one core plays them: simulated seconds per wall-clock second and the shares of building the
// scene, physics, navigation and game logic.
#include <benchmark/benchmark.h>

#include "SimShares.h"
#include "app/CampaignSim.h"

namespace {

void BM_CampaignSim(benchmark::State& state) {
    ta::LaunchOptions options;
    options.mode = "campaign";
    options.level = static_cast<int>(state.range(0));
    ta::bench::benchWholeBattles(state, options, ta::CampaignSim::run);
}
BENCHMARK(BM_CampaignSim)->Arg(1)->Arg(35)->Arg(70)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
