// Driving an engine frame by frame with the tests' fixed frame time.
#pragma once
#include "platform/Engine.h"

namespace ta::testing {

inline constexpr double kTestFrame = 1.0 / 60.0;

inline void runFrames(Engine& engine, int n) {
    for (int i = 0; i < n; ++i) engine.frame(kTestFrame);
}

// Runs frames until the predicate holds; returns the frames it took (-1 if never within max).
template <class P>
int framesUntil(Engine& engine, P pred, int max = 3000) {
    for (int i = 0; i < max; ++i) {
        if (pred()) return i;
        engine.frame(kTestFrame);
    }
    return -1;
}

} // namespace ta::testing
