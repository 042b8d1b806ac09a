/*
 * Turns per-frame figures into readable rates. recordFrame() adds frames to a running window and,
 * once that spans a second, publishes the averages and starts a new window; until the first one
 * completes it publishes single-frame values. lines() formats what was published last, while
 * objects and draw calls come from the latest frame without averaging.
 */
#include "platform/window/DebugOverlay.h"

#include <fmt/format.h>

namespace ta {

namespace {
constexpr double kTimeSlack = 1e-9;  // sixty frames of 1/60 s may sum to just under a second
} // namespace

void DebugOverlay::recordFrame(double frameSeconds, unsigned long long counter, size_t objects, int drawCalls) {
    objects_ = objects;
    drawCalls_ = drawCalls;
    // The negated test also turns NaN into zero, which would otherwise poison the window's sum.
    if (!(frameSeconds > 0)) frameSeconds = 0;
    // The first frame, or a counter that went backwards, counts no steps, since the unsigned
    // subtraction would wrap.
    const unsigned long long steps = haveCounter_ && counter >= lastCounter_ ? counter - lastCounter_ : 0;
    lastCounter_ = counter;
    haveCounter_ = true;
    windowSeconds_ += frameSeconds;
    windowSteps_ += steps;
    windowFrames_++;
    if (!haveAverage_) {  // until a whole second has passed, show this frame alone
        frameMs_ = frameSeconds * 1000.0;
        fps_ = frameSeconds > 0 ? 1.0 / frameSeconds : 0;
        stepsPerSecond_ = frameSeconds > 0 ? static_cast<double>(steps) / frameSeconds : 0;
    }
    if (windowSeconds_ >= kAveragingSeconds - kTimeSlack) {
        frameMs_ = windowSeconds_ * 1000.0 / windowFrames_;
        fps_ = windowFrames_ / windowSeconds_;
        stepsPerSecond_ = static_cast<double>(windowSteps_) / windowSeconds_;
        haveAverage_ = true;
        windowSeconds_ = 0;
        windowSteps_ = 0;
        windowFrames_ = 0;
    }
}

std::vector<std::string> DebugOverlay::lines() const {
    return {
        fmt::format("frame {:.2f} ms ({:.0f} fps)", frameMs_, fps_),
        fmt::format("fixed steps {:.0f} /s", stepsPerSecond_),
        fmt::format("objects {}", objects_),
        fmt::format("draw calls {}", drawCalls_),
    };
}

} // namespace ta
