// The whole campaign played with its economy, as `tankarena --seed 1 sim --mode campaign --level 1
// --through 70 --economy --autopilot` runs it: every level's tries and every menu visit between
// them, from a fresh data folder. It must stay well under a minute of one core.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "platform/Log.h"

namespace {

void BM_EconomyCampaign(benchmark::State& state) {
    ta::Log::setConsoleLevel(ta::Log::Level::Error);
    const auto parsed = ta::CommandLine::parse(
        {"--seed", "1", "--log-level", "warn", "sim", "--mode", "campaign", "--level", "1", "--through", "70",
         "--economy", "--autopilot"});
    nlohmann::json total;
    for (auto _ : state) {
        std::ostringstream out, err;
        if (ta::GameApp::run(parsed.options, out, err) != 0) state.SkipWithError("the run did not end well");
        const std::string text = out.str();
        const size_t last = text.rfind("{\"event\":\"campaign\"");
        if (last != std::string::npos) total = nlohmann::json::parse(text.substr(last));
    }
    if (total.is_object()) {
        state.counters["levels_played"] = total["levels_played"].get<double>();
        state.counters["tries"] = total["tries"].get<double>();
        state.counters["sim_seconds"] = total["sim_seconds"].get<double>();
    }
}
BENCHMARK(BM_EconomyCampaign)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
