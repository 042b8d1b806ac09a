// The numbers behind F3: frame time, fixed steps per second, object count and draw calls,
// averaged over the last whole second so they can be read.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace ta {

class DebugOverlay {
public:
    static constexpr double kAveragingSeconds = 1.0;

    bool visible() const { return visible_; }
    void toggle() { visible_ = !visible_; }
    void setVisible(bool on) { visible_ = on; }

    // One drawn frame: its real duration, the engine's fixed-step counter after it, and what
    // was drawn.
    void recordFrame(double frameSeconds, unsigned long long fixedStepCounter, size_t objects, int drawCalls);

    double frameMilliseconds() const { return frameMs_; }
    double framesPerSecond() const { return fps_; }
    double fixedStepsPerSecond() const { return stepsPerSecond_; }
    size_t objects() const { return objects_; }
    int drawCalls() const { return drawCalls_; }
    std::vector<std::string> lines() const;

private:
    bool visible_ = false;
    bool haveCounter_ = false;
    unsigned long long lastCounter_ = 0;
    double windowSeconds_ = 0;
    unsigned long long windowSteps_ = 0;
    int windowFrames_ = 0;
    bool haveAverage_ = false;
    double frameMs_ = 0, fps_ = 0, stepsPerSecond_ = 0;
    size_t objects_ = 0;
    int drawCalls_ = 0;
};

} // namespace ta
