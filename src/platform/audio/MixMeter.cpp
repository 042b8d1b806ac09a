/*
 * Tallies samples by absolute level, one at a time; a single sample can raise several counts.
 */
#include "platform/audio/MixMeter.h"

#include <cmath>

namespace ta {

namespace {
constexpr float kRoundingStep = 1e-4f;
constexpr float kSilence = 1e-6f;
} // namespace

void MixMeter::add(float sample) {
    const float level = std::fabs(sample);
    ++samples_;
    if (level >= kFullScale) ++atFullScale_;
    // With a ceiling of 0.5, levels from about 0.4999 up count, louder ones included.
    if (level >= ceiling_ - kRoundingStep) ++atCeiling_;
    if (level > kSilence) ++sounding_;
    if (level > peak_) peak_ = level;
}

void MixMeter::add(const float* samples, std::size_t count) {
    if (!samples) return;
    for (std::size_t i = 0; i < count; ++i) add(samples[i]);
}

} // namespace ta
