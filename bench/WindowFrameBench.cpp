// The game window in a deathmatch fight: the real scene, the autopilot driving and firing, blob
// shadows on a software rasteriser, each frame shown as the game shows it (a swap, which waits
// for the frame before last). Reports frames per second and where a frame's time goes: the
// engine's frame, handing the drawing over, the wait at the swap, and with BM_DeathmatchPasses
// each pass of the renderer finished on its own.
// For the two-core figure: LP_NUM_THREADS=2 taskset -c 0,1 tankarena_bench --benchmark_filter=Deathmatch.*Window
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchWindow.h"
#include "app/Autopilot.h"
#include "content/DeathmatchScene.h"
#include "content/GameContent.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/Screen.h"
#include "platform/window/GlRenderer.h"
#include "platform/window/Window.h"
#include "state/GeneralScript.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWarmUpFrames = 12 * 60;  // past the skill choice and the round's start: fighting

struct FightWindow : ta::bench::SceneWindow {
    std::unique_ptr<ta::Autopilot> pilot;

    bool open(benchmark::State& state) {
        if (!SceneWindow::open(state, ta::DeathmatchScene::kName)) return false;
        pilot = std::make_unique<ta::Autopilot>(*engine);
        for (int i = 0; i < kWarmUpFrames; ++i) step();
        return true;
    }
    void step() {
        pilot->beforeFrame();
        engine->frame(kFrame);
    }
    ~FightWindow() { pilot.reset(); }  // before the engine it drives
};

void BM_DeathmatchWindowFrame(benchmark::State& state) {
    FightWindow fight;
    if (!fight.open(state)) return;
    ta::bench::timeWindowFrames(state, *fight.engine, *fight.renderer, *fight.window, [&] { fight.step(); });
}
BENCHMARK(BM_DeathmatchWindowFrame)
    ->ArgNames({"width", "height"})
    ->Args({1920, 1080})
    ->Args({1280, 720})
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Each pass finished before the next starts, so each one's time is its own.
void BM_DeathmatchWindowPasses(benchmark::State& state) {
    FightWindow fight;
    if (!fight.open(state)) return;
    fight.renderer->setPassTiming(true);
    std::array<double, static_cast<size_t>(ta::RenderPass::Count)> total{};
    for (auto _ : state) {
        fight.step();
        fight.renderer->render(*fight.engine, fight.window->drawableSize());
        for (size_t p = 0; p < total.size(); ++p) total[p] += fight.renderer->stats().passMilliseconds[p];
        fight.window->swapBuffers();
    }
    const double n = static_cast<double>(state.iterations());
    for (size_t p = 0; p < total.size(); ++p)
        state.counters[std::string(ta::renderPassName(static_cast<ta::RenderPass>(p))) + "_ms"] = total[p] / n;
}
BENCHMARK(BM_DeathmatchWindowPasses)
    ->ArgNames({"width", "height"})
    ->Args({1920, 1080})
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
