// A hidden game window and a renderer for the drawing benchmarks: the offscreen driver when the
// machine has no display; the benchmark is skipped, saying why, when there is no OpenGL.
#pragma once
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include <GL/glcorearb.h>
#include <benchmark/benchmark.h>

#include "content/GameContent.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/Screen.h"
#include "platform/window/GlRenderer.h"
#include "platform/window/Window.h"
#include "state/GeneralScript.h"

namespace ta::bench {

inline bool openWindow(benchmark::State& state, int width, int height, std::unique_ptr<Window>& window,
                       std::unique_ptr<GlRenderer>& renderer) {
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    WindowSettings settings;
    settings.width = width;
    settings.height = height;
    settings.hidden = true;
    settings.vsync = false;
    std::string why;
    window = Window::open(settings, &why);
    if (!window) {
        state.SkipWithError(("no OpenGL context: " + why).c_str());
        return false;
    }
    renderer = GlRenderer::create(&why);
    if (!renderer) {
        state.SkipWithError(why.c_str());
        return false;
    }
    return true;
}

// A window with the game's content and one of its scenes loaded, at the benchmark's width and
// height (its two arguments); what it made goes in the order GL needs.
struct SceneWindow {
    std::unique_ptr<Window> window;
    std::unique_ptr<GlRenderer> renderer;
    std::unique_ptr<Engine> engine;

    bool open(benchmark::State& state, const std::string& scene) {
        Log::setConsoleLevel(Log::Level::Error);
        if (!openWindow(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), window, renderer))
            return false;
        engine = std::make_unique<Engine>();
        GameContent::registerAll(*engine);
        engine->service<Screen>().setSize(window->drawableSize().x, window->drawableSize().y);
        GeneralScript::restoreInitialValues();
        engine->scenes().loadNow(scene);
        return true;
    }
    ~SceneWindow() {
        engine.reset();
        renderer.reset();  // GL objects go before their context
        window.reset();
        GeneralScript::restoreInitialValues();
    }
};

// Times each frame's three parts (the engine's step, the draw submission, the swap) and reports
// them with the frame rate, so every window benchmark's figures read alike.
template <class Step>
void timeWindowFrames(benchmark::State& state, Engine& engine, GlRenderer& renderer, Window& window, Step step) {
    using Clock = std::chrono::steady_clock;
    const auto millisecondsSince = [](Clock::time_point t) {
        return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
    };
    double engineMs = 0, submitMs = 0, swapMs = 0;
    for (auto _ : state) {
        auto t = Clock::now();
        step();
        engineMs += millisecondsSince(t);
        t = Clock::now();
        renderer.render(engine, window.drawableSize());
        submitMs += millisecondsSince(t);
        t = Clock::now();
        window.swapBuffers();
        swapMs += millisecondsSince(t);
    }
    glFinish();
    const double n = static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
    state.counters["engine_ms"] = engineMs / n;
    state.counters["submit_ms"] = submitMs / n;
    state.counters["swap_wait_ms"] = swapMs / n;
    state.counters["draw_calls"] = renderer.stats().drawCalls;
    state.counters["meshes"] = static_cast<double>(renderer.stats().meshes);
}

} // namespace ta::bench
