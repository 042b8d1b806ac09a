/*
 * Turns a text script into a list of steps sorted by frame. load() reads the file within a size
 * limit and hands its text to parse(), which gives each line that is not blank or a comment to
 * parseLine(); the small read functions take word after word from one stream, so the order of
 * their calls is the order of the words. The first problem leaves a message in error and no steps.
 * holdFrames() and lastFrame() tell how long the steps last.
 */
#include "app/PlayScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/HeadlessBattle.h"
#include "app/LaunchOptions.h"
#include "platform/window/InputDevices.h"

namespace ta {

namespace {

// Control bytes (and any byte past ASCII) written as \xNN: a script's bytes never reach the
// terminal as escape sequences.
std::string escaped(const std::string& text, size_t limit) {
    // A byte's escape goes in whole or not at all, so a cut never leaves half of one. The three
    // dots come on top of the limit, and npos as the limit means no cut.
    std::string out;
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        char piece[8] = {ch, 0};
        if (byte < 0x20 || byte >= 0x7f) std::snprintf(piece, sizeof piece, "\\x%02x", byte);
        if (out.size() + std::char_traits<char>::length(piece) > limit) return out + "...";
        out += piece;
    }
    return out;
}

bool readFrame(std::istringstream& in, int& frame) {
    std::string text;
    if (!(in >> text)) return false;
    long long value = 0;
    const char* end = text.data() + text.size();
    // The whole word must be a number: 12x stops before the end and is refused, as are -1 and +5,
    // since from_chars takes no plus sign. The wide type lets a value above kMaxFrames be seen
    // before it is narrowed to int.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || value < 0 || value > LaunchOptions::kMaxFrames) return false;
    frame = static_cast<int>(value);
    return true;
}

bool readKey(std::istringstream& in, std::string& key) {
    if (!(in >> key)) return false;
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    return InputDevices::keyCode(key) != 0;
}

bool readHoldSeconds(std::istringstream& in, double& seconds) {
    return static_cast<bool>(in >> seconds) && std::isfinite(seconds) && seconds > 0 &&
           seconds <= PlayScript::kMaxHoldSeconds;
}

bool readFraction(std::istringstream& in, float& v) { return static_cast<bool>(in >> v) && v >= 0.0f && v <= 1.0f; }

bool atEnd(std::istringstream& in) {
    std::string rest;
    return !(in >> rest);
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The step a line describes; an empty message when it is good.
std::string parseLine(const std::string& text, PlayScript::Step& step) {
    std::istringstream in(text);
    std::string verb;
    if (!readFrame(in, step.frame))
        return "a step starts with its frame number, 0 to " + std::to_string(LaunchOptions::kMaxFrames) +
               " (a year at 60 frames a second)";
    if (!(in >> verb)) return "a frame number needs a step after it";
    using Kind = PlayScript::Step::Kind;
    if (verb == "click") {
        step.kind = Kind::Click;
        if (!readFraction(in, step.at.x) || !readFraction(in, step.at.y))
            return "click takes X and Y, fractions of the screen from 0 to 1";
    } else if (verb == "key" || verb == "hold") {
        step.kind = verb == "key" ? Kind::Key : Kind::Hold;
        if (!readKey(in, step.key))
            return verb + " takes a key name: a to z, 0 to 9, f1 to f12, space, return, escape, tab, backspace, "
                          "left, right, up or down";
        if (step.kind == Kind::Hold && !readHoldSeconds(in, step.seconds))
            return "hold takes a key name and the seconds to hold it, above 0 up to " +
                   std::to_string(static_cast<long>(PlayScript::kMaxHoldSeconds)) + " (a year)";
    } else if (verb == "shot") {
        step.kind = Kind::Shot;
        if (!(in >> step.file) || !endsWith(step.file, ".png")) return "shot takes a file name ending in .png";
    } else if (verb == "quit") {
        step.kind = Kind::Quit;
    } else {
        return "unknown step " + PlayScript::quoted(verb) + " (click, key, hold, shot or quit)";
    }
    if (!atEnd(in)) return "more on the line than the step takes";
    return {};
}

} // namespace

PlayScript PlayScript::parse(std::istream& in, const std::string& name) {
    PlayScript script;
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        // The carriage return is among the blanks so that an empty line with a CRLF ending is
        // skipped too. Skipped lines still count, so messages give the line number in the file.
        const size_t first = text.find_first_not_of(" \t\r");
        if (first == std::string::npos || text[first] == '#') continue;
        Step step;
        step.line = line;
        if (std::string problem = parseLine(text, step); !problem.empty()) {
            script.error = escaped(name, std::string::npos) + ":" + std::to_string(line) + ": " + problem + ": " +
                           quoted(text.substr(first));
            script.steps.clear();
            return script;
        }
        script.steps.push_back(step);
    }
    // Steps may be written in any order; those on the same frame keep the order of the file, so a
    // click written above a shot on frame 30 stays ahead of it.
    std::stable_sort(script.steps.begin(), script.steps.end(),
                     [](const Step& a, const Step& b) { return a.frame < b.frame; });
    return script;
}

std::string PlayScript::quoted(const std::string& text) { return "\"" + escaped(text, kQuotedChars) + "\""; }

PlayScript PlayScript::load(const std::filesystem::path& file) {
    PlayScript script;
    const std::string name = escaped(file.string(), std::string::npos);
    // Opened without waiting (a pipe would block), then looked at before a byte is read.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        script.error = "cannot read the script " + name;
        return script;
    }
    struct stat info {};
    std::string text;
    // Checked on the open descriptor, so the file looked at is the one that is read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        script.error = "the script " + name + " is not a regular file";
    } else if (static_cast<std::uintmax_t>(info.st_size) > kMaxFileBytes) {
        script.error = "the script " + name + " is larger than 1 MiB";
    } else {
        // Never more than the limit, should the file grow while it is read.
        text.resize(kMaxFileBytes + 1);
        // read() may return fewer bytes than asked, so the loop goes on until end of file, an
        // error or a full buffer. The buffer holds one byte more than the limit: filling it shows
        // that the file is too large.
        size_t got = 0;
        ssize_t n = 0;
        while (got < text.size() && (n = ::read(fd, text.data() + got, text.size() - got)) > 0) got += static_cast<size_t>(n);
        text.resize(got);
        if (n < 0) script.error = "cannot read the script " + name;
        if (got > kMaxFileBytes) script.error = "the script " + name + " is larger than 1 MiB";
    }
    ::close(fd);
    if (!script.ok()) return script;
    std::istringstream in(text);
    return parse(in, file.string());
}

int PlayScript::holdFrames(double seconds) {
    // 0.25 seconds at 60 frames a second is 15 frames; 0.001 rounds to 0 and is raised to 1, so a
    // hold lasts at least one frame.
    const double frames = std::min(seconds, kMaxHoldSeconds) / HeadlessBattle::kFrameTime;
    return std::max(1, static_cast<int>(std::lround(frames)));
}

std::int64_t PlayScript::lastFrame() const {
    // Wide because a hold may start at frame 1892160000 and last a year, another 1892160000
    // frames: the sum, 3784320000, is past a 32-bit int. A script without steps gives 0.
    std::int64_t last = 0;
    for (const Step& s : steps) {
        std::int64_t end = s.frame;
        if (s.kind == Step::Kind::Key) end += 1;
        if (s.kind == Step::Kind::Hold) end += holdFrames(s.seconds);
        last = std::max(last, end);
    }
    return last;
}

} // namespace ta
