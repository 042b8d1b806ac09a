// The game window: an SDL2 window with an OpenGL 3.3 core context (also under the offscreen
// video driver, which gives a full context with no display server).
#pragma once
#include <array>
#include <memory>
#include <string>

#include <glm/glm.hpp>

struct SDL_Window;
typedef struct __GLsync* GLsync;

namespace ta {

struct WindowSettings {
    std::string title = "Tank Arena";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    bool hidden = false;     // tests and screenshot runs need no visible window
    bool resizable = true;
};

class Window {
public:
    // Null, with the reason in `error`, when SDL or the GL context cannot be set up.
    static std::unique_ptr<Window> open(const WindowSettings& settings, std::string* error = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Pixels of the drawable area (differs from the window size on high-density screens).
    glm::ivec2 drawableSize() const;
    bool fullscreen() const { return fullscreen_; }
    void setFullscreen(bool on);
    void toggleFullscreen() { setFullscreen(!fullscreen_); }
    bool vsync() const { return vsync_; }
    // Shows the frame; first waits until no more than kFramesInFlight - 1 older frames are still
    // being drawn.
    void swapBuffers();
    static constexpr int kFramesInFlight = 2;
    // Frames handed over and not yet drawn through, at most kFramesInFlight.
    int framesInFlight() const;
    SDL_Window* sdlWindow() const { return window_; }
    // Version and renderer strings of the context, for the log.
    std::string describeContext() const;

private:
    Window() = default;
    static void waitFor(GLsync fence);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;  // SDL_GLContext
    bool fullscreen_ = false;
    bool vsync_ = false;
    std::array<GLsync, kFramesInFlight> inFlight_{};  // each swap's fence, oldest next
    int nextFence_ = 0;
};

} // namespace ta
