// The start menu in the game window with its demo battle fighting behind it: the real scene, each
// frame shown as the game shows it (a swap). Reports frames per second and where a frame's time
// goes, as BM_DeathmatchWindowFrame does for a deathmatch, so the two figures stand side by side.
// For the two-core figure: LP_NUM_THREADS=2 taskset -c 0,1 tankarena_bench --benchmark_filter=WindowFrame
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include <GL/glcorearb.h>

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

using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 60.0;
constexpr int kWarmUpFrames = 8 * 60;  // the demo's tanks have met and meteorites are falling

double millisecondsSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

struct MenuWindow {
    std::unique_ptr<ta::Window> window;
    std::unique_ptr<ta::GlRenderer> renderer;
    std::unique_ptr<ta::Engine> engine;

    bool open(benchmark::State& state) {
        ta::Log::setConsoleLevel(ta::Log::Level::Error);
        if (!ta::bench::openWindow(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), window,
                                   renderer))
            return false;
        engine = std::make_unique<ta::Engine>();
        ta::GameContent::registerAll(*engine);
        engine->service<ta::Screen>().setSize(window->drawableSize().x, window->drawableSize().y);
        ta::GeneralScript::restoreInitialValues();
        engine->scenes().loadNow(ta::StartScene::kName);
        for (int i = 0; i < kWarmUpFrames; ++i) engine->frame(kFrame);
        return true;
    }
    ~MenuWindow() {
        engine.reset();
        renderer.reset();  // GL objects go before their context
        window.reset();
        ta::GeneralScript::restoreInitialValues();
    }
};

void BM_StartMenuWindowFrame(benchmark::State& state) {
    MenuWindow menu;
    if (!menu.open(state)) return;
    double engineMs = 0, submitMs = 0, swapMs = 0;
    for (auto _ : state) {
        auto t = Clock::now();
        menu.engine->frame(kFrame);
        engineMs += millisecondsSince(t);
        t = Clock::now();
        menu.renderer->render(*menu.engine, menu.window->drawableSize());
        submitMs += millisecondsSince(t);
        t = Clock::now();
        menu.window->swapBuffers();
        swapMs += millisecondsSince(t);
    }
    glFinish();
    const double n = static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
    state.counters["engine_ms"] = engineMs / n;
    state.counters["submit_ms"] = submitMs / n;
    state.counters["swap_wait_ms"] = swapMs / n;
    state.counters["draw_calls"] = menu.renderer->stats().drawCalls;
    state.counters["meshes"] = static_cast<double>(menu.renderer->stats().meshes);
}
BENCHMARK(BM_StartMenuWindowFrame)
    ->ArgNames({"width", "height"})
    ->Args({1920, 1080})
    ->Args({1280, 720})
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
