// The frame loop of the game window: events to input, the engine's frame with the real frame
// time (a long stall is capped by the engine), drawing, the debug overlay, the buffer swap.
// F11 toggles fullscreen, F3 the overlay, escape asks the running scene to go back, closing the
// window ends the loop. The runner serves the game's screen captures from each drawn frame and
// opens links in the desktop's browser.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>

#include <glm/glm.hpp>

#include "platform/window/DebugOverlay.h"

union SDL_Event;

namespace ta {

class Engine;
class GlRenderer;
class InputDevices;
class Window;

struct RunSettings {
    int frames = 0;               // 0: until the window closes or the engine asks to quit
    double fixedFrameTime = 0;    // > 0: feed this instead of the measured time (repeatable runs)
    std::filesystem::path screenshot;  // written from the last frame when set
    bool capFrameRate = false;    // hold to the game's target frame rate (an interactive window)
};

class WindowRunner {
public:
    static constexpr double kFirstFrameTime = 1.0 / 60.0;

    WindowRunner(Engine& engine, Window& window, GlRenderer& renderer, InputDevices& input);
    ~WindowRunner();
    WindowRunner(const WindowRunner&) = delete;
    WindowRunner& operator=(const WindowRunner&) = delete;

    // Returns 0, or 1 when the screenshot could not be written.
    int run(const RunSettings& settings);
    // One whole frame with this frame time; false once the loop should end.
    bool frame(double dt);
    // Draws the current state without advancing the engine (the last frame again).
    void draw();
    // Handles one window or input event.
    void handle(const SDL_Event& event);

    DebugOverlay& overlay() { return overlay_; }
    bool closing() const { return closing_; }
    unsigned long long framesDrawn() const { return framesDrawn_; }

private:
    void pollEvents();
    void syncScreenSize();
    double measuredFrameTime();
    void waitForFrameTarget();

    Engine& engine_;
    Window& window_;
    GlRenderer& renderer_;
    InputDevices& input_;
    DebugOverlay overlay_;
    bool closing_ = false;
    unsigned long long framesDrawn_ = 0;
    std::uint64_t lastCounter_ = 0;
    double lastFrameSeconds_ = kFirstFrameTime;
};

} // namespace ta
