// Frame time of the running engine. Game code reads the floats; the engine keeps doubles.
#pragma once

namespace ta {

struct TimeState {
    double time = 0;             // scaled seconds since start; fixed-step time inside fixed steps
    double deltaTime = 0;        // scaled; fixedDeltaTime inside fixed steps
    double unscaledTime = 0;
    double unscaledDeltaTime = 0;
    double fixedDeltaTime = 0.02;
    double fixedTime = 0;
    double frameTime = 0;        // scaled time at the start of this frame's updates
    float timeScale = 1.0f;
    unsigned long long frameCount = 0;
    bool inFixedStep = false;
};

class Time {
public:
    static float deltaTime();
    static float time();
    static float unscaledDeltaTime();
    static float unscaledTime();
    static float fixedDeltaTime();
    static float timeScale();
    static void setTimeScale(float scale);
    static unsigned long long frameCount();
    static double timeAsDouble();
};

} // namespace ta
