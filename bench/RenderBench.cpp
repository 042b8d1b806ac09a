// Frame time of the game window's drawing: a battlefield of 200 objects under a shadow-casting
// light, at 1920 x 1080 and 1280 x 720, on whatever OpenGL the machine has (llvmpipe on a
// server). Each iteration is one engine frame plus its drawing, finished on the GPU. Beside it,
// the resident memory of the window after 100 and after 1200 frames shown the way the game shows
// them (swapped, not finished one by one).
// For the two-core figure: LP_NUM_THREADS=2 taskset -c 0,1 tankarena_bench --benchmark_filter=Render
// (software OpenGL draws blob shadows; TANKARENA_SHADOWS=map measures the shadow map instead).
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

#include <GL/glcorearb.h>
#include <unistd.h>

#include "BenchWindow.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/window/GlRenderer.h"
#include "platform/window/Window.h"

namespace {

constexpr int kGrid = 14;  // 14 x 14 = 196 objects, plus ground, camera, light and label

void buildBattlefield(ta::Engine& engine, bool shadows) {
    ta::GameObject* cam = engine.createObject("Main Camera");
    cam->transform().setPosition({0.0f, 22.0f, -30.0f});
    cam->transform().lookAt({0.0f, 0.0f, 0.0f});
    cam->addComponent<ta::Camera>()->setBackgroundColor({0.45f, 0.65f, 0.9f, 1.0f});
    ta::Light* sun = engine.createObject("Sun")->addComponent<ta::Light>();
    sun->transform().lookAt({0.4f, -1.0f, 0.3f});
    sun->setCastsShadows(shadows);

    ta::GameObject* ground = engine.createObject("Ground");
    ground->transform().setLocalScale({60.0f, 1.0f, 60.0f});
    ground->addComponent<ta::MeshRenderer>(ta::MeshKind::Plane, ta::Material("Ground", {0.45f, 0.5f, 0.4f, 1.0f}));

    const ta::MeshKind kinds[] = {ta::MeshKind::Box, ta::MeshKind::Cylinder, ta::MeshKind::Sphere, ta::MeshKind::Capsule,
                                  ta::MeshKind::Cone};
    for (int i = 0; i < kGrid * kGrid; ++i) {
        const int x = i % kGrid, z = i / kGrid;
        ta::GameObject* o = engine.createObject("Piece" + std::to_string(i));
        o->transform().setPosition({(static_cast<float>(x) - kGrid / 2.0f) * 3.5f, 1.0f, (static_cast<float>(z) - kGrid / 2.0f) * 3.5f});
        o->transform().setLocalScale({1.5f, 2.0f, 1.5f});
        const float shade = static_cast<float>(i % 7) / 7.0f;
        o->addComponent<ta::MeshRenderer>(kinds[i % 5], ta::Material("Piece", {0.8f, 0.3f + 0.5f * shade, 0.2f, 1.0f}));
    }

    ta::GameObject* canvas = engine.createObject("Canvas");
    canvas->addComponent<ta::Canvas>();
    ta::GameObject* label = engine.createObject("Score", &canvas->transform());
    ta::rectTransformOf(*label).setSize({800.0f, 120.0f});
    ta::Text* text = label->addComponent<ta::Text>();
    text->setText("Round 1  Kills 0  Coins 120");
    text->setFontSize(60);
}

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void BM_RenderFrame200Objects(benchmark::State& state) {
    std::unique_ptr<ta::Window> window;
    std::unique_ptr<ta::GlRenderer> renderer;
    if (!ta::bench::openWindow(state, static_cast<int>(state.range(1)), static_cast<int>(state.range(2)), window, renderer)) return;
    {
        ta::Engine engine;
        engine.service<ta::Screen>().setSize(window->drawableSize().x, window->drawableSize().y);
        buildBattlefield(engine, state.range(0) != 0);
        for (auto _ : state) {
            engine.frame(1.0 / 60.0);
            renderer->render(engine, window->drawableSize());
            glFinish();  // count the drawing itself, not only handing it over
        }
        state.counters["draw_calls"] = renderer->stats().drawCalls;
        state.counters["meshes"] = static_cast<double>(renderer->stats().meshes);
        state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    }
    renderer.reset();
}
BENCHMARK(BM_RenderFrame200Objects)
    ->ArgNames({"shadows", "width", "height"})
    ->Args({1, 1920, 1080})
    ->Args({0, 1920, 1080})
    ->Args({1, 1280, 720})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

// Frames shown as the game shows them: a swap each, no wait for the drawing. The resident size
// after the last one, and its growth since the tenth, which stays flat when frames are not left
// queued behind the rasteriser.
void BM_WindowMemoryOverFrames(benchmark::State& state) {
    std::unique_ptr<ta::Window> window;
    std::unique_ptr<ta::GlRenderer> renderer;
    if (!ta::bench::openWindow(state, 1920, 1080, window, renderer)) return;
    const int frames = static_cast<int>(state.range(0));
    double settled = 0, last = 0;
    {
        ta::Engine engine;
        engine.service<ta::Screen>().setSize(window->drawableSize().x, window->drawableSize().y);
        buildBattlefield(engine, true);
        for (auto _ : state) {
            for (int f = 0; f < frames; ++f) {
                engine.frame(1.0 / 60.0);
                renderer->render(engine, window->drawableSize());
                window->swapBuffers();
                if (f == 9) settled = residentMegabytes();
            }
            glFinish();
            last = residentMegabytes();
        }
    }
    renderer.reset();
    state.counters["resident_mb"] = last;
    state.counters["growth_mb"] = last - settled;
}
BENCHMARK(BM_WindowMemoryOverFrames)->ArgName("frames")->Arg(100)->Arg(1200)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
