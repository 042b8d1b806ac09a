/*
 * Holds a clip's samples, either handed over at construction or made by a generator on the first
 * call of samples(). Both routes go through one once-flag, so once the samples exist, callers
 * share the same vector.
 */
#include "platform/audio/AudioClip.h"

namespace ta {

AudioClip::AudioClip(std::string clipName, float lengthSeconds, int rate, std::vector<float> madeSamples)
    : name(std::move(clipName)), length(lengthSeconds), sampleRate(rate), samples_(std::move(madeSamples)) {
    // Uses up the flag, so samples() later skips its lambda and returns these samples as they are.
    std::call_once(once_, [] {});
    made_.store(true, std::memory_order_release);
}

AudioClip::AudioClip(std::string clipName, float lengthSeconds, int rate, Generator generate)
    : name(std::move(clipName)), length(lengthSeconds), sampleRate(rate), generate_(std::move(generate)) {}

const std::vector<float>& AudioClip::samples() const {
    std::call_once(once_, [this] {
        if (generate_) samples_ = generate_();
        made_.store(true, std::memory_order_release);
    });
    return samples_;
}

} // namespace ta
