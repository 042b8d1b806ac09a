/*
 * Turns a text script into steps sorted by frame, or into one error message and no steps. load
 * opens the file and hands it to parse, which gives each line that is not blank or a comment to
 * parseLine and stops at the first bad one. holdFrames and lastFrame turn the steps' durations
 * into frame counts.
 */
#include "app/PlayScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "app/HeadlessBattle.h"
#include "platform/window/InputDevices.h"

namespace ta {

namespace {

bool readFraction(std::istringstream& in, float& v) { return static_cast<bool>(in >> v) && v >= 0.0f && v <= 1.0f; }

bool atEnd(std::istringstream& in) {
    std::string rest;
    return !(in >> rest);
}

bool endsWith(const std::string& s, const std::string& tail) {
    // The size check comes first: for a shorter `s` the unsigned subtraction would wrap round.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The step a line describes; an empty message when it is good.
std::string parseLine(const std::string& text, PlayScript::Step& step) {
    std::istringstream in(text);
    std::string verb;
    // Reads a whole number only: "1.5 quit" gives frame 1 and then fails on the unknown step ".5".
    if (!(in >> step.frame) || step.frame < 0) return "a step starts with its frame number (0 or more)";
    if (!(in >> verb)) return "a frame number needs a step after it";
    using Kind = PlayScript::Step::Kind;
    if (verb == "click") {
        step.kind = Kind::Click;
        if (!readFraction(in, step.at.x) || !readFraction(in, step.at.y))
            return "click takes X and Y, fractions of the screen from 0 to 1";
    } else if (verb == "key" || verb == "hold") {
        step.kind = verb == "key" ? Kind::Key : Kind::Hold;
        // A key code of 0 means the name is unknown, so a misspelt key is refused here, before the
        // script plays.
        if (!(in >> step.key) || InputDevices::keyCode(step.key) == 0)
            return verb + " takes a key name such as a, 1, space, return, escape, left or f1";
        if (step.kind == Kind::Hold && (!(in >> step.seconds) || step.seconds <= 0))
            return "hold takes a key name and the seconds to hold it";
    } else if (verb == "shot") {
        step.kind = Kind::Shot;
        if (!(in >> step.file) || !endsWith(step.file, ".png")) return "shot takes a file name ending in .png";
    } else if (verb == "quit") {
        step.kind = Kind::Quit;
    } else {
        return "unknown step \"" + verb + "\" (click, key, hold, shot or quit)";
    }
    // Catches leftovers such as "10 quit now", which would otherwise pass unnoticed.
    if (!atEnd(in)) return "more on the line than the step takes";
    return {};
}

} // namespace

PlayScript PlayScript::parse(std::istream& in, const std::string& name) {
    PlayScript script;
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        // Counting \r as blank lets empty lines of a file with Windows line endings be skipped.
        const size_t first = text.find_first_not_of(" \t\r");
        if (first == std::string::npos || text[first] == '#') continue;
        Step step;
        step.line = line;
        if (std::string problem = parseLine(text, step); !problem.empty()) {
            script.error = name + ":" + std::to_string(line) + ": " + problem + ": " + text.substr(first);
            // The good steps read so far are dropped too, so a script with an error never plays in
            // part.
            script.steps.clear();
            return script;
        }
        script.steps.push_back(step);
    }
    // Lines may come in any frame order. The sort must be stable to keep steps of the same frame
    // in file order.
    std::stable_sort(script.steps.begin(), script.steps.end(),
                     [](const Step& a, const Step& b) { return a.frame < b.frame; });
    return script;
}

PlayScript PlayScript::load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        PlayScript script;
        script.error = "cannot read the script " + file.string();
        return script;
    }
    return parse(in, file.string());
}

int PlayScript::holdFrames(double seconds) {
    // Rounds to the nearest frame: 0.5 seconds give 30, while 0.001 would round to 0 and is raised
    // to 1.
    return std::max(1, static_cast<int>(std::lround(seconds / HeadlessBattle::kFrameTime)));
}

// Looks at each step, as the last one in order need not end last: a hold of 0.5 seconds at frame
// 10 ends at 40, after a shot at 20. With no steps the result is 0.
int PlayScript::lastFrame() const {
    int last = 0;
    for (const Step& s : steps) {
        int end = s.frame;
        if (s.kind == Step::Kind::Key) end += 1;
        if (s.kind == Step::Kind::Hold) end += holdFrames(s.seconds);
        last = std::max(last, end);
    }
    return last;
}

} // namespace ta
