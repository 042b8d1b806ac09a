/*
 * Turns script steps into SDL events and runs the game one fixed frame at a time. Each pass sends
 * the key releases that are due, then the frame's taps and key presses, lets the runner draw,
 * takes the screenshots and finally swaps the buffers. The step index only moves forward, so the
 * steps must be sorted by frame.
 */
#include "app/ScriptedPlay.h"

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <SDL2/SDL.h>

#include "app/HeadlessBattle.h"
#include "app/PlayScript.h"
#include "platform/Log.h"
#include "platform/window/InputDevices.h"
#include "platform/window/Screenshot.h"
#include "platform/window/Window.h"
#include "platform/window/WindowRunner.h"

namespace ta {

namespace {

constexpr SDL_TouchID kScriptTouch = 1;
constexpr SDL_FingerID kScriptFinger = 1;

// A finger down and up at once: the UI sees a press and a release over the same spot.
void pushTap(const glm::vec2& at) {
    for (const Uint32 type : {static_cast<Uint32>(SDL_FINGERDOWN), static_cast<Uint32>(SDL_FINGERUP)}) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = kScriptTouch;
        e.tfinger.fingerId = kScriptFinger;
        // SDL gives finger positions as fractions of the window, so the script's numbers go in
        // unscaled.
        e.tfinger.x = at.x;
        e.tfinger.y = at.y;
        e.tfinger.pressure = 1.0f;
        SDL_PushEvent(&e);
    }
}

void pushKey(const std::string& name, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = 0;
    e.key.keysym.sym = InputDevices::keyCode(name);
    SDL_PushEvent(&e);
}

struct Release {
    std::int64_t frame;
    std::string key;
};

// Nobody can close an offscreen window: there the play ends after the script's last step.
bool offscreen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

} // namespace

int ScriptedPlay::run(WindowRunner& runner, Window& window, const PlayScript& script, std::ostream& out) {
    const std::vector<PlayScript::Step>& steps = script.steps;
    std::vector<Release> releases;
    size_t next = 0;
    // The frame count starts at 0 and never equals -1, so on a visible screen the play goes on
    // after the last step.
    const std::int64_t lastFrame = offscreen() ? script.lastFrame() : -1;
    for (std::int64_t frame = 0;; ++frame) {
        // Releases go out before the frame's presses: a key pressed at frames 10 and 11 gets its
        // release at 11 first, then the new press.
        std::erase_if(releases, [frame](const Release& r) {
            if (r.frame != frame) return false;
            pushKey(r.key, false);
            return true;
        });
        const size_t first = next;
        for (; next < steps.size() && steps[next].frame == frame; ++next) {
            const PlayScript::Step& s = steps[next];
            using Kind = PlayScript::Step::Kind;
            if (s.kind == Kind::Click) pushTap(s.at);
            if (s.kind == Kind::Key || s.kind == Kind::Hold) {
                pushKey(s.key, true);
                // A hold of 30 frames begun at frame 10 is released at 40. The sum is 64-bit, so a
                // late frame plus a long hold cannot overflow.
                releases.push_back({frame + (s.kind == Kind::Key ? 1 : std::int64_t{PlayScript::holdFrames(s.seconds)}), s.key});
            }
        }
        if (!runner.frame(HeadlessBattle::kFrameTime)) return 0;
        bool quit = false;
        // The same steps are walked again now that the frame is drawn; quit is only noted, so the
        // frame's remaining screenshots are still written.
        for (size_t i = first; i < next; ++i) {
            const PlayScript::Step& s = steps[i];
            if (s.kind == PlayScript::Step::Kind::Quit) quit = true;
            if (s.kind != PlayScript::Step::Kind::Shot) continue;
            const glm::ivec2 size = window.drawableSize();
            if (!Screenshot::write(s.file, Screenshot::capture(size.x, size.y))) {
                Log::error("script", "cannot write the screenshot {} (line {})", s.file, s.line);
                return 1;
            }
            out << "tankarena: wrote " << s.file << "\n";
        }
        // Swapping comes after the captures, because the back buffer's content is undefined once
        // it has been swapped.
        window.swapBuffers();
        if (quit || frame == lastFrame) return 0;
    }
}

} // namespace ta
