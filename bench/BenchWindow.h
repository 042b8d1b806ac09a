// A hidden game window and a renderer for the drawing benchmarks: the offscreen driver when the
// machine has no display; the benchmark is skipped, saying why, when there is no OpenGL.
#pragma once
#include <cstdlib>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/window/GlRenderer.h"
#include "platform/window/Window.h"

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

} // namespace ta::bench
