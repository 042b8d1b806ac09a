#include "platform/FixedStepClock.h"

#include <cmath>

#include "platform/Assert.h"

namespace ta {

int FixedStepClock::advance(double frameTime) {
    if (!(frameTime > 0)) return 0;  // also rejects NaN
    accumulator_ += frameTime;
    // A tiny tolerance so that summed frame times (1/60 sixty times) do not lose a step.
    const int steps = static_cast<int>(std::floor(accumulator_ / step_ + 1e-7));
    accumulator_ -= steps * step_;
    if (accumulator_ < 0) accumulator_ = 0;
    TA_ASSERT(accumulator_ < step_, "the fixed-step clock kept a whole step back");
    return steps;
}

} // namespace ta
