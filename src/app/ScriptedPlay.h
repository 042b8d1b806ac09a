// Plays a script in the game window: its taps and keys go in as the window's own events, the
// frames run one by one at the fixed frame time, and its screenshots are taken as frames are drawn.
#pragma once
#include <iosfwd>

namespace ta {

class PlayScript;
class Window;
class WindowRunner;

class ScriptedPlay {
public:
    // Runs until the script quits, the game quits or the window closes; offscreen, after the
    // script's last step. Returns 0, or 1 when a screenshot cannot be written.
    static int run(WindowRunner& runner, Window& window, const PlayScript& script, std::ostream& out);
};

} // namespace ta
