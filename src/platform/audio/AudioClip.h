// A named sound: its length and, when the content code generated it, mono samples in [-1, 1].
// Generated samples may be made on first use instead of at registration: a headless run never
// hears a sound, so it never pays for making one.
#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace ta {

struct AudioClip {
    using Generator = std::function<std::vector<float>()>;

    AudioClip() = default;
    AudioClip(std::string clipName, float lengthSeconds, int rate, std::vector<float> madeSamples = {});
    // `generate` runs once, on the first call of samples(); it should give length * rate samples.
    AudioClip(std::string clipName, float lengthSeconds, int rate, Generator generate);

    std::string name;
    float length = 0.0f;  // seconds
    int sampleRate = 22050;

    // Empty for a clip without sound. Safe from any thread; the first call may take a while.
    const std::vector<float>& samples() const;
    bool samplesMade() const { return made_.load(std::memory_order_acquire); }

private:
    mutable std::once_flag once_;
    mutable std::atomic<bool> made_{false};
    mutable std::vector<float> samples_;
    Generator generate_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace ta
