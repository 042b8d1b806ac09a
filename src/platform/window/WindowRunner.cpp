/*
 * Drives the game window's frames. Each frame drains the SDL queue, passes the drawable size to
 * the engine's Screen, steps the engine, draws, and lets the capture service read the picture;
 * run() then swaps the buffers and, if asked, waits. A close event only sets closing_, which
 * frame() turns into a false result that ends the loop. The counter stamp in lastCounter_ is
 * shared: measuredFrameTime() sets it and waitForFrameTarget() measures from it.
 */
#include "platform/window/WindowRunner.h"

#include <SDL2/SDL.h>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/outside/FramePacing.h"
#include "platform/outside/OutsideServices.h"
#include "platform/outside/ScreenCapture.h"
#include "platform/outside/SdlLinkOpener.h"
#include "platform/render/Screen.h"
#include "platform/window/GlRenderer.h"
#include "platform/window/InputDevices.h"
#include "platform/window/Screenshot.h"
#include "platform/window/Window.h"

namespace ta {

WindowRunner::WindowRunner(Engine& engine, Window& window, GlRenderer& renderer, InputDevices& input)
    : engine_(engine), window_(window), renderer_(renderer), input_(input) {
    // The callback binds to the window itself rather than to this runner, and stays attached until
    // the destructor detaches it, so the window must outlive the runner.
    engine_.service<ScreenCapture>().attach([&w = window_] {
        const glm::ivec2 size = w.drawableSize();
        return Screenshot::capture(size.x, size.y);
    });
    engine_.service<OutsideServices>().setLinkOpener(std::make_unique<SdlLinkOpener>());
}

WindowRunner::~WindowRunner() {
    if (ScreenCapture* capture = engine_.findService<ScreenCapture>()) capture->detach();
}

void WindowRunner::syncScreenSize() {
    const glm::ivec2 size = window_.drawableSize();
    // A minimised window reports zero; the game keeps its last size until it comes back.
    if (size.x > 0 && size.y > 0) engine_.service<Screen>().setSize(size.x, size.y);
}

void WindowRunner::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT ||
        (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
        // The rest of the queue is still handled; frame() checks the flag once polling is done and
        // then skips the engine step.
        closing_ = true;
        return;
    }
    // Repeats are left out so that holding F11 or F3 toggles once. The key still goes on to the
    // input devices below.
    if (event.type == SDL_KEYDOWN && !event.key.repeat) {
        switch (event.key.keysym.sym) {
        case SDLK_F11: window_.toggleFullscreen(); break;
        case SDLK_F3: overlay_.toggle(); break;
        case SDLK_ESCAPE:
            // Back is the fallback here: with a pause handler set, escape never reaches
            // onBackRequested. The controller's two buttons below each have their own handler and
            // no fallback.
            if (engine_.onPauseRequested) engine_.onPauseRequested();
            else if (engine_.onBackRequested) engine_.onBackRequested();
            break;
        default: break;
        }
    }
    if (event.type == SDL_CONTROLLERBUTTONDOWN && event.cbutton.button == SDL_CONTROLLER_BUTTON_BACK &&
        engine_.onBackRequested)
        engine_.onBackRequested();
    if (event.type == SDL_CONTROLLERBUTTONDOWN && event.cbutton.button == SDL_CONTROLLER_BUTTON_START &&
        engine_.onPauseRequested)
        engine_.onPauseRequested();
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && engine_.onFocusLost)
        engine_.onFocusLost();
    // SDL reports the mouse in window units while drawing uses pixels, for example 1280x720
    // against 2560x1440 on a high-density screen. Both sizes are read afresh for each event, since
    // a resize or F11 changes them.
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.sdlWindow(), &w, &h);
    const glm::ivec2 drawable = window_.drawableSize();
    const ScreenMapping mapping{{static_cast<float>(w), static_cast<float>(h)},
                                {static_cast<float>(drawable.x), static_cast<float>(drawable.y)}};
    input_.handle(event, engine_.input(), mapping);
}

void WindowRunner::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
}

double WindowRunner::measuredFrameTime() {
    const std::uint64_t now = SDL_GetPerformanceCounter();
    // A counter of zero means no earlier stamp, so there is no interval to measure.
    const double seconds = lastCounter_ ? static_cast<double>(now - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency())
                                        : kFirstFrameTime;
    lastCounter_ = now;
    return seconds;
}

void WindowRunner::waitForFrameTarget() {
    const FramePacing* pacing = engine_.findService<FramePacing>();
    if (!pacing || pacing->targetFrameSeconds() <= 0 || !lastCounter_) return;
    // Counted from the stamp at the top of this pass in run(), so it covers events, engine,
    // drawing and swap.
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - lastCounter_) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
    const double left = pacing->targetFrameSeconds() - spent;
    // Cut to whole milliseconds: a 16.67 ms target with 10 ms spent leaves 6.67 and delays 6.
    // Under 1 ms the delay is 0.
    if (left > 0) SDL_Delay(static_cast<Uint32>(left * 1000.0));
}

void WindowRunner::draw() {
    const glm::ivec2 size = window_.drawableSize();
    renderer_.render(engine_, size);
    if (overlay_.visible()) renderer_.drawOverlayText(overlay_.lines(), size);
}

bool WindowRunner::frame(double dt) {
    pollEvents();
    if (closing_ || engine_.quitRequested) return false;
    syncScreenSize();
    engine_.frame(dt);  // the engine caps a long stall at its maximum frame time
    draw();
    engine_.service<ScreenCapture>().serveFrame();  // before the swap: the back buffer holds this frame
    // Records the measured time, not dt, so a run with a fixed frame time still shows its real
    // speed.
    overlay_.recordFrame(lastFrameSeconds_, engine_.fixedStepCount(), engine_.objectCount(), renderer_.stats().drawCalls);
    framesDrawn_++;
    // When the engine asks to quit during its step, the frame is drawn and counted, but run()
    // leaves before swapping it.
    return !engine_.quitRequested;
}

int WindowRunner::run(const RunSettings& settings) {
    syncScreenSize();
    lastCounter_ = 0;
    // Called only to stamp the counter; the first pass then measures from here.
    measuredFrameTime();
    for (;;) {
        // Decided before frame() raises the count: with frames = 3 and two drawn, 2 + 1 >= 3 makes
        // this pass the last. Frames drawn by earlier calls on this runner count too.
        const bool last = settings.frames > 0 && framesDrawn_ + 1 >= static_cast<unsigned long long>(settings.frames);
        const double measured = measuredFrameTime();
        lastFrameSeconds_ = measured;
        const double dt = settings.fixedFrameTime > 0 ? settings.fixedFrameTime : measured;
        if (!frame(dt)) break;
        if (last) {
            if (!settings.screenshot.empty()) {
                // Read before the swap, after which the back buffer's content is undefined.
                const glm::ivec2 size = window_.drawableSize();
                if (!Screenshot::write(settings.screenshot, Screenshot::capture(size.x, size.y))) return 1;
                Log::info("window", "wrote {}", settings.screenshot.string());
            }
            window_.swapBuffers();
            break;
        }
        window_.swapBuffers();
        if (settings.capFrameRate) waitForFrameTarget();
    }
    return 0;
}

} // namespace ta
