// The start menu in the game window with its demo battle fighting behind it: the real scene, each
// frame shown as the game shows it (a swap). Reports frames per second and where a frame's time
// goes, as BM_DeathmatchWindowFrame does for a deathmatch, so the two figures stand side by side.
// For the two-core figure: LP_NUM_THREADS=2 taskset -c 0,1 tankarena_bench --benchmark_filter=WindowFrame
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchWindow.h"
#include "content/GameContent.h"
#include "content/StartScene.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/Screen.h"
#include "platform/window/GlRenderer.h"
#include "platform/window/Window.h"
#include "state/GeneralScript.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWarmUpFrames = 8 * 60;  // the demo's tanks have met and meteorites are falling

struct MenuWindow : ta::bench::SceneWindow {
    bool open(benchmark::State& state) {
        if (!SceneWindow::open(state, ta::StartScene::kName)) return false;
        for (int i = 0; i < kWarmUpFrames; ++i) engine->frame(kFrame);
        return true;
    }
};

void BM_StartMenuWindowFrame(benchmark::State& state) {
    MenuWindow menu;
    if (!menu.open(state)) return;
    ta::bench::timeWindowFrames(state, *menu.engine, *menu.renderer, *menu.window, [&] { menu.engine->frame(kFrame); });
}
BENCHMARK(BM_StartMenuWindowFrame)
    ->ArgNames({"width", "height"})
    ->Args({1920, 1080})
    ->Args({1280, 720})
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
