// A scripted play of the game window, so that menus can be tested and shown without a person.
// One step a line, at a frame counted from 0 with the fixed frame time of `sim`:
//   F click X Y      a tap at X, Y: fractions of the screen from its top left corner
//   F key NAME       a key pressed at F and released at the next frame
//   F hold NAME S    a key held for S seconds
//   F shot FILE.png  a screenshot of frame F
//   F quit           the game ends after frame F
// Blank lines and lines starting with "#" are skipped. Key names are read in any case. Frame
// numbers and holds reach at most a year at 60 frames a second; the file is a regular file of
// at most 1 MiB.
#pragma once
#include <cstdint>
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
        std::string key;       // key, hold: in lower case
        double seconds = 0;    // hold
        std::string file;      // shot
        int line = 0;
    };

    // Empty when the script is good, else what is wrong and on which line.
    std::string error;
    std::vector<Step> steps;  // in frame order, lines of one frame in file order

    static constexpr std::uintmax_t kMaxFileBytes = 1 << 20;
    static constexpr double kMaxHoldSeconds = 60.0 * 60 * 24 * 365;
    // A wrong line is quoted up to this many characters.
    static constexpr size_t kQuotedChars = 200;

    static PlayScript parse(std::istream& in, const std::string& name);
    // Only a regular file of at most kMaxFileBytes is read: a folder, a device or a pipe is refused
    // before any read.
    static PlayScript load(const std::filesystem::path& file);

    bool ok() const { return error.empty(); }
    // The frame after which nothing more is scripted (the last step's, a hold's release included).
    std::int64_t lastFrame() const;
    // Frames a hold of `seconds` (up to kMaxHoldSeconds) lasts at the fixed frame time (at least one).
    static int holdFrames(double seconds);
    // `text` with control characters written as \xNN and cut to kQuotedChars, between quotes.
    static std::string quoted(const std::string& text);
};

} // namespace ta
