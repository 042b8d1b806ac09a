/*
 * Builds clips and files them by name; a later clip under the same name takes the place of the
 * earlier one, while holders of the old pointer keep that one alive. Unusable rates, lengths and
 * counts are logged and replaced by harmless values, so both ways of adding still return a clip.
 */
#include "platform/audio/AudioClipRegistry.h"

#include "platform/Log.h"

namespace ta {

AudioClipPtr AudioClipRegistry::add(const std::string& name, float lengthSeconds, std::vector<float> samples,
                                    int sampleRate) {
    if (sampleRate <= 0) {
        Log::warn("audio", "clip \"{}\": sample rate {} refused; samples dropped", name, sampleRate);
        samples.clear();
        sampleRate = 22050;
    }
    // Samples outrank the length passed in: 11025 samples at rate 22050 give 0.5 seconds.
    if (!samples.empty()) lengthSeconds = static_cast<float>(samples.size()) / static_cast<float>(sampleRate);
    // Written as a negation so that NaN, for which >= is false, is refused along with negative
    // lengths.
    if (!(lengthSeconds >= 0)) {
        Log::warn("audio", "clip \"{}\": length {} refused; made 0", name, lengthSeconds);
        lengthSeconds = 0;
    }
    auto clip = std::make_shared<const AudioClip>(name, lengthSeconds, sampleRate, std::move(samples));
    clips_[name] = clip;
    return clip;
}

AudioClipPtr AudioClipRegistry::addGenerated(const std::string& name, int sampleCount, int sampleRate,
                                             AudioClip::Generator generate) {
    if (sampleRate <= 0 || sampleCount < 0 || !generate) {
        Log::warn("audio", "clip \"{}\": {} samples at rate {} refused; made silent", name, sampleCount, sampleRate);
        return add(name, 0.0f);
    }
    // The length comes from the count alone, so a clip can be timed without running its generator.
    const float length = static_cast<float>(sampleCount) / static_cast<float>(sampleRate);
    auto clip = std::make_shared<const AudioClip>(name, length, sampleRate, std::move(generate));
    clips_[name] = clip;
    return clip;
}

AudioClipPtr AudioClipRegistry::find(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

std::vector<std::string> AudioClipRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, clip] : clips_) out.push_back(name);
    return out;
}

} // namespace ta
