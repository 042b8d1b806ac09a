#include "platform/window/Window.h"

#include <SDL2/SDL.h>
#include <GL/glcorearb.h>

#include "platform/Log.h"

namespace ta {

namespace {
constexpr int kGlMajor = 3;
constexpr int kGlMinor = 3;
constexpr int kDepthBits = 24;
constexpr GLuint64 kFenceWaitNanoseconds = 100'000'000;

void fail(std::string* error, const std::string& what) {
    const std::string message = what + ": " + SDL_GetError();
    Log::warn("window", "{}", message);
    if (error) *error = message;
}

void requestCoreContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlMajor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlMinor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
}
} // namespace

std::unique_ptr<Window> Window::open(const WindowSettings& settings, std::string* error) {
    // Each window holds its own reference on the video subsystem; SDL counts them.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        fail(error, "cannot start SDL video");
        return nullptr;
    }
    requestCoreContext();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    std::unique_ptr<Window> w(new Window());
    w->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  settings.width, settings.height, flags);
    if (!w->window_) {
        fail(error, "cannot open a window");
        return nullptr;  // the destructor releases the video subsystem
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        fail(error, "cannot create an OpenGL 3.3 core context");
        return nullptr;  // the destructor closes the window and the subsystem
    }
    w->fullscreen_ = settings.fullscreen;
    SDL_GL_MakeCurrent(w->window_, w->context_);
    // Adaptive vsync first (tears rather than stalls on a late frame), then plain vsync.
    if (settings.vsync) w->vsync_ = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
    else SDL_GL_SetSwapInterval(0);
    return w;
}

Window::~Window() {
    if (context_) {
        for (GLsync fence : inFlight_)
            if (fence) glDeleteSync(fence);
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    }
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

void Window::setFullscreen(bool on) {
    if (on == fullscreen_) return;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::warn("window", "cannot switch fullscreen: {}", SDL_GetError());
        return;
    }
    fullscreen_ = on;
}

// A display server makes the swap wait for the screen; the offscreen driver's swap returns at
// once, and the game would queue frame after frame for the software rasteriser, each holding
// its buffers (some 0.75 MB a frame). A fence per frame keeps at most kFramesInFlight queued
// under every driver; with a display the older fence has long been passed.
void Window::swapBuffers() {
    SDL_GL_SwapWindow(window_);
    GLsync& oldest = inFlight_[nextFence_];
    if (oldest) {
        waitFor(oldest);
        glDeleteSync(oldest);
    }
    oldest = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    nextFence_ = (nextFence_ + 1) % kFramesInFlight;
}

void Window::waitFor(GLsync fence) {
    for (;;) {
        const GLenum r = glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, kFenceWaitNanoseconds);
        if (r != GL_TIMEOUT_EXPIRED) return;  // signalled, or a lost context: nothing to wait for
    }
}

int Window::framesInFlight() const {
    int n = 0;
    for (GLsync fence : inFlight_) {
        if (!fence) continue;
        GLint status = GL_SIGNALED;
        glGetSynciv(fence, GL_SYNC_STATUS, 1, nullptr, &status);
        n += status != GL_SIGNALED;
    }
    return n;
}

std::string Window::describeContext() const {
    auto text = [](GLenum name) {
        const GLubyte* s = glGetString(name);
        return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
    };
    return "OpenGL " + text(GL_VERSION) + " on " + text(GL_RENDERER);
}

} // namespace ta
