// A scripted play of the game window, so that menus can be tested and shown without a person.
// One step a line, at a frame counted from 0 with the fixed frame time of `sim`:
//   F click X Y      a tap at X, Y: fractions of the screen from its top left corner
//   F key NAME       a key pressed at F and released at the next frame
//   F hold NAME S    a key held for S seconds
//   F shot FILE.png  a screenshot of frame F
//   F quit           the game ends after frame F
// Blank lines and lines starting with "#" are skipped.
#pragma once
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace ta {

class PlayScript {
public:
    struct Step {
        enum class Kind { Click, Key, Hold, Shot, Quit };
        int frame = 0;
        Kind kind = Kind::Quit;
        glm::vec2 at{0.0f};    // click
        std::string key;       // key, hold
        double seconds = 0;    // hold
        std::string file;      // shot
        int line = 0;
    };

    // Empty when the script is good, else what is wrong and on which line.
    std::string error;
    std::vector<Step> steps;  // in frame order, lines of one frame in file order

    static PlayScript parse(std::istream& in, const std::string& name);
    static PlayScript load(const std::filesystem::path& file);

    bool ok() const { return error.empty(); }
    // The frame after which nothing more is scripted (the last step's, a hold's release included).
    int lastFrame() const;
    // Frames a hold of `seconds` lasts at the fixed frame time (at least one).
    static int holdFrames(double seconds);
};

} // namespace ta
