// Counts what a mix sends to the speakers: how many samples, how many of them at full scale (where
// a sound card clips), the loudest one, and how many were pinned at the limiter's ceiling. The
// sound mix is judged by its share of samples at full scale.
#pragma once
#include <cstddef>

namespace ta {

class MixMeter {
public:
    // A float sample this close to 1 is what a 16-bit device plays as its largest value.
    static constexpr float kFullScale = 0.999f;

    // `ceiling`: the limiter's; samples at it (within a rounding step) are counted apart.
    explicit MixMeter(float ceiling = 1.0f) : ceiling_(ceiling) {}

    void add(const float* samples, std::size_t count);
    void add(float sample);

    std::size_t samples() const { return samples_; }
    std::size_t atFullScale() const { return atFullScale_; }
    std::size_t atCeiling() const { return atCeiling_; }
    std::size_t sounding() const { return sounding_; }
    float peak() const { return peak_; }
    // Shares of all samples counted, 0 to 1 (0 when none were).
    double fullScaleShare() const { return share(atFullScale_); }
    double ceilingShare() const { return share(atCeiling_); }

private:
    double share(std::size_t n) const { return samples_ ? static_cast<double>(n) / static_cast<double>(samples_) : 0.0; }

    float ceiling_;
    std::size_t samples_ = 0, atFullScale_ = 0, atCeiling_ = 0, sounding_ = 0;
    float peak_ = 0.0f;
};

} // namespace ta
