/*
 * Sets up the window, renderer, input and sound, then hands them to a WindowRunner that either
 * follows a script or runs freely or for a counted number of frames. Failures before the loop go
 * to `err` with a non-zero exit code, except for missing sound.
 */
#include "app/WindowPlay.h"

#include <ostream>
#include <string>

#include "app/AutopilotDriver.h"
#include "app/PlayScript.h"
#include "app/ScriptedPlay.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioService.h"
#include "platform/window/GlRenderer.h"
#include "platform/window/InputDevices.h"
#include "platform/window/SdlAudioOutput.h"
#include "platform/window/Window.h"
#include "platform/window/WindowRunner.h"

namespace ta {

namespace {
// A missing sound device is only logged, and the audio service keeps the backend it had.
void connectSound(Engine& engine) {
    std::string why;
    auto output = SdlAudioOutput::open(&why);
    if (!output) {
        Log::info("audio", "no sound device ({}); the game runs silently", why.empty() ? "none found" : why);
        return;
    }
    engine.service<AudioService>().setBackend(std::move(output));
}
} // namespace

int WindowPlay::run(Engine& engine, const LaunchOptions& o, std::ostream& out, std::ostream& err) {
    WindowSettings settings;
    settings.width = o.width;
    settings.height = o.height;
    settings.fullscreen = o.fullscreen;
    settings.vsync = o.vsync && o.frames == 0 && o.script.empty();  // a counted run goes as fast as it can
    std::string problem;
    const std::unique_ptr<Window> window = Window::open(settings, &problem);
    if (!window) {
        err << "tankarena: cannot open the game window: " << problem << "\n";
        return 1;
    }
    Log::info("window", "{}", window->describeContext());
    // Created after the window and so destroyed before it: the renderer is gone before the window
    // it draws in.
    const std::unique_ptr<GlRenderer> renderer = GlRenderer::create(&problem);
    if (!renderer) {
        err << "tankarena: cannot draw: " << problem << "\n";
        return 1;
    }
    InputDevices input;
    connectSound(engine);
    if (o.autopilot) engine.service<AutopilotDriver>();

    WindowRunner runner(engine, *window, *renderer, input);
    // --- scripted play ---
    if (!o.script.empty()) {
        // The script is read once the window is open, so a failure to open the window is reported
        // ahead of a wrong script.
        const PlayScript script = PlayScript::load(o.script);
        if (!script.ok()) {
            err << "tankarena: " << script.error << "\n";
            return 2;
        }
        return ScriptedPlay::run(runner, *window, script, out);
    }
    RunSettings run;
    run.frames = o.frames;
    // With a fixed step, 120 frames are 2 seconds of game time however fast the machine draws
    // them.
    run.fixedFrameTime = o.frames > 0 ? kRepeatableFrameTime : 0.0;
    run.screenshot = o.screenshot;
    run.capFrameRate = settings.vsync;  // interactive play only: --no-vsync, counted and scripted runs go flat out
    const int code = runner.run(run);
    if (code == 0 && !o.screenshot.empty() && o.frames > 0) out << "tankarena: wrote " << o.screenshot << "\n";
    return code;
}

} // namespace ta
