// Whole headless campaign levels with the autopilot (the first, a middle and the last), as fast
// as one core plays them: simulated seconds per wall-clock second and the shares of physics,
// navigation and game logic.
#include <benchmark/benchmark.h>

#include <sstream>

#include "SimShares.h"
#include "app/CampaignSim.h"
#include "content/GameContent.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace {

void BM_CampaignSim(benchmark::State& state) {
    ta::Log::setConsoleLevel(ta::Log::Level::Error);
    ta::bench::SimShares shares;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        ta::EngineConfig cfg;
        cfg.seed = seed++;
        ta::Engine engine(cfg);
        ta::GameContent::registerAll(engine);
        shares.watch(engine);

        ta::LaunchOptions options;
        options.command = ta::LaunchOptions::Command::Sim;
        options.mode = "campaign";
        options.level = static_cast<int>(state.range(0));
        options.autopilot = true;
        options.seed = cfg.seed;
        std::ostringstream out;
        ta::HeadlessBattle::Outcome measured;
        ta::CampaignSim::run(engine, options, out, &measured);
        shares.add(engine.time().unscaledTime, measured.wallSeconds, measured.loadWallSeconds);
    }
    shares.report(state);
}
BENCHMARK(BM_CampaignSim)->Arg(1)->Arg(35)->Arg(70)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
