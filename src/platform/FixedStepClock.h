// Turns frame times into a whole number of fixed steps: caps a frame, keeps the remainder.
#pragma once

namespace ta {

class FixedStepClock {
public:
    static constexpr double kFixedDeltaTime = 0.02;
    static constexpr double kMaximumDeltaTime = 1.0 / 3.0;

    explicit FixedStepClock(double step = kFixedDeltaTime, double maxFrame = kMaximumDeltaTime)
        : step_(step), maxFrame_(maxFrame) {}

    // Adds one frame's (already capped and scaled) time and returns how many steps are due.
    int advance(double frameTime);
    double step() const { return step_; }
    double maxFrame() const { return maxFrame_; }
    double remainder() const { return accumulator_; }

private:
    double step_;
    double maxFrame_;
    double accumulator_ = 0;
};

} // namespace ta
