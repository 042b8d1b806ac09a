// Adds up the sounding voices into the output buffer: mono clips at their own sample rate,
// resampled to the device's rate, each with its volume, looping or ending by itself. A limiter
// on the sum keeps a fire fight from clipping: it turns the whole mix down at once when the sum
// would pass its ceiling, and smoothly back up within a second once the peak has passed.
#pragma once
#include <map>

#include "platform/audio/AudioBackend.h"

namespace ta {

class AudioMixer {
public:
    // The limiter's ceiling: the mix never reaches full scale.
    static constexpr float kCeiling = 0.89f;  // about -1 dB
    static constexpr double kReleaseSeconds = 0.15;  // the time constant of the way back up

    explicit AudioMixer(int outputRate);

    void start(VoiceId voice, AudioClipPtr clip, float volume, bool loop);
    void stop(VoiceId voice);
    void setVolume(VoiceId voice, float volume);
    void stopAll() { voices_.clear(); }

    // Writes `frames` frames of `channels` interleaved samples (the same on every channel),
    // limited to the ceiling. Voices that reach their end without looping are dropped.
    void mix(float* out, int frames, int channels);
    bool sounding(VoiceId voice) const { return voices_.count(voice) > 0; }
    size_t voiceCount() const { return voices_.size(); }
    int outputRate() const { return outputRate_; }
    // The limiter's gain on the last frame mixed: 1 while the mix stays below the ceiling.
    float limiterGain() const { return gain_; }

private:
    struct Voice {
        AudioClipPtr clip;
        double position = 0;  // in clip samples
        double step = 1;      // clip samples per output frame
        float volume = 1;
        bool loop = false;
    };
    static float sampleAt(const Voice& v);
    void limit(float* out, int frames, int channels);

    int outputRate_;
    float gain_ = 1.0f;
    float release_ = 0.0f;  // share of the way back to the wanted gain, per frame
    std::map<VoiceId, Voice> voices_;
};

} // namespace ta
