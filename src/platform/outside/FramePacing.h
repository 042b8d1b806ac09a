// The frame rate the game asks the window for. Only an interactive window holds to it; sim,
// the benchmarks and an uncapped play (--no-vsync, counted or scripted runs) never wait.
#pragma once
#include "platform/EngineService.h"

namespace ta {

class FramePacing : public EngineService {
public:
    explicit FramePacing(Engine&) {}

    // 0 or less: as fast as the window goes.
    void setTargetFrameRate(int framesPerSecond) { target_ = framesPerSecond > 0 ? framesPerSecond : 0; }
    int targetFrameRate() const { return target_; }
    // How long a frame should last; 0 when there is no target.
    double targetFrameSeconds() const { return target_ > 0 ? 1.0 / target_ : 0.0; }

private:
    int target_ = 0;
};

} // namespace ta
