// Adds up the sounding voices into the output buffer: mono clips at their own sample rate,
// resampled to the device's rate, each with its volume, looping or ending by itself.
#pragma once
#include <map>

#include "platform/audio/AudioBackend.h"

namespace ta {

class AudioMixer {
public:
    explicit AudioMixer(int outputRate) : outputRate_(outputRate > 0 ? outputRate : 1) {}

    void start(VoiceId voice, AudioClipPtr clip, float volume, bool loop);
    void stop(VoiceId voice);
    void setVolume(VoiceId voice, float volume);
    void stopAll() { voices_.clear(); }

    // Writes `frames` frames of `channels` interleaved samples (the same on every channel),
    // clamped to [-1, 1]. Voices that reach their end without looping are dropped.
    void mix(float* out, int frames, int channels);
    bool sounding(VoiceId voice) const { return voices_.count(voice) > 0; }
    size_t voiceCount() const { return voices_.size(); }
    int outputRate() const { return outputRate_; }

private:
    struct Voice {
        AudioClipPtr clip;
        double position = 0;  // in clip samples
        double step = 1;      // clip samples per output frame
        float volume = 1;
        bool loop = false;
    };
    static float sampleAt(const Voice& v);

    int outputRate_;
    std::map<VoiceId, Voice> voices_;
};

} // namespace ta
