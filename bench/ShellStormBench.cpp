// A shell-heavy battle through the whole engine (the storm of ShellStormArena.h), with about the
// argument's number of shells in flight: 60, 250 and 1,000. Reports simulated seconds per
// wall-clock second, the shells in flight, and the cost of a shell in flight for a simulated
// second, which stays flat when heavy fire scales.
#include <algorithm>
#include <chrono>
#include <cmath>

#include <benchmark/benchmark.h>

#include "ShellStormArena.h"

namespace {

using namespace ta::storm;

constexpr double kBattleSeconds = 60.0;  // at 60 shells; heavier fire runs shorter battles
constexpr double kShortestBattle = 10.0;

void BM_ShellStorm(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const double shells = static_cast<double>(state.range(0));
    const float fireInterval = fireIntervalFor(shells);
    const double battleSeconds = std::max(kShortestBattle, kBattleSeconds * kShellsAtThatRate / shells);
    double simSeconds = 0, wallSeconds = 0, shellSeconds = 0;
    StormCount count;
    for (auto _ : state) {
        count = {};
        ta::Engine engine;
        buildArena(engine, count, fireInterval);
        const int frames = static_cast<int>(std::lround(battleSeconds / kFrame));
        const auto start = Clock::now();
        for (int f = 0; f < frames; ++f) {
            engine.frame(kFrame);
            count.inFlightFrames += count.inFlight;
        }
        shellSeconds += count.inFlightFrames * kFrame;
        wallSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        simSeconds += engine.time().unscaledTime;
    }
    state.counters["sim_per_wall"] = simSeconds / wallSeconds;
    state.counters["shots"] = static_cast<double>(count.shots);
    state.counters["blasts"] = static_cast<double>(count.blasts);
    state.counters["tanks_struck"] = static_cast<double>(count.struck);
    state.counters["most_in_flight"] = count.mostInFlight;
    state.counters["shells_in_flight"] = count.inFlightFrames / (battleSeconds / kFrame);
    state.counters["sim_seconds"] = battleSeconds;
    // Wall-clock microseconds per shell in flight per simulated second.
    state.counters["us_per_shell_second"] = 1e6 * wallSeconds / shellSeconds;
}
BENCHMARK(BM_ShellStorm)->Arg(60)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
