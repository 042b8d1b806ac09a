// `tankarena play` in a real window: opens it, plugs the sound card into the audio service and
// runs the frame loop until the window closes (or for --frames, writing --screenshot, or through
// the steps of --script).
#pragma once
#include <iosfwd>

#include "app/LaunchOptions.h"

namespace ta {

class Engine;

class WindowPlay {
public:
    static constexpr double kRepeatableFrameTime = 1.0 / 60.0;  // for --frames runs

    // The engine has its content registered and its first scene loaded. Returns the exit code:
    // 0, or 1 when the window or its OpenGL context cannot be made or the screenshot fails, or 2
    // when the script is wrong.
    static int run(Engine& engine, const LaunchOptions& options, std::ostream& out, std::ostream& err);
};

} // namespace ta
