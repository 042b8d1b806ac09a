// A sound backend for tests that really mixes: the game's clock drives the mixer as a sound card
// would, each frame's time worth of samples at the device rate, and a meter counts what comes out.
#pragma once
#include <map>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/MixMeter.h"
#include "platform/window/AudioMixer.h"
#include "platform/window/SdlAudioOutput.h"

namespace ta::testing {

class MixingBackend : public AudioBackend {
public:
    static constexpr int kRate = SdlAudioOutput::kPreferredRate;
    static constexpr int kChannels = SdlAudioOutput::kChannels;

    VoiceId play(const PlayRequest& request) override {
        const VoiceId id = ++next_;
        mixer_.start(id, request.clip, request.volume, request.loop);
        return id;
    }
    void stop(const StopRequest& request) override { mixer_.stop(request.voice); }
    bool isPlaying(VoiceId voice) const override { return mixer_.sounding(voice); }
    void setVolume(VoiceId voice, float volume) override { mixer_.setVolume(voice, volume); }
    void advance(double seconds) override {
        owed_ += seconds * kRate;
        const int frames = static_cast<int>(owed_);
        if (frames <= 0) return;
        owed_ -= frames;
        buffer_.resize(static_cast<size_t>(frames * kChannels));
        mixer_.mix(buffer_.data(), frames, kChannels);
        meter_.add(buffer_.data(), buffer_.size());
        mostVoices_ = std::max(mostVoices_, mixer_.voiceCount());
    }

    const MixMeter& meter() const { return meter_; }
    size_t mostVoices() const { return mostVoices_; }

private:
    AudioMixer mixer_{kRate};
    MixMeter meter_{AudioMixer::kCeiling};
    std::vector<float> buffer_;
    double owed_ = 0;  // frames of time not mixed yet
    VoiceId next_ = 0;
    size_t mostVoices_ = 0;
};

} // namespace ta::testing
