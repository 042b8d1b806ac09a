// A whole headless deathmatch with the autopilot, as fast as one core plays it: simulated
// seconds per wall-clock second, and the shares of that time spent in the physics step, in the
// competitors' navigation queries and in the rest of the game logic.
#include <benchmark/benchmark.h>

#include <sstream>

#include "SimShares.h"
#include "app/DeathmatchSim.h"
#include "content/GameContent.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace {

void BM_DeathmatchSim(benchmark::State& state) {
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
        options.mode = "deathmatch";
        options.autopilot = true;
        options.seed = cfg.seed;
        std::ostringstream out;
        ta::HeadlessBattle::Outcome measured;
        ta::DeathmatchSim::run(engine, options, out, &measured);
        shares.add(engine.time().unscaledTime, measured.wallSeconds, measured.loadWallSeconds);
    }
    shares.report(state);
}
BENCHMARK(BM_DeathmatchSim)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
