#include "platform/window/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace ta {

AudioMixer::AudioMixer(int outputRate) : outputRate_(outputRate > 0 ? outputRate : 1) {
    release_ = static_cast<float>(1.0 - std::exp(-1.0 / (kReleaseSeconds * outputRate_)));
}

void AudioMixer::start(VoiceId voice, AudioClipPtr clip, float volume, bool loop) {
    // The first play of a generated clip makes its samples, here on the game's thread.
    if (!clip || clip->samples().empty() || clip->sampleRate <= 0) return;  // a clip without sound is silent
    Voice v;
    v.clip = std::move(clip);
    // A 22050 Hz clip on a 44100 Hz output advances 0.5 samples a frame, so each sample spans two
    // frames.
    v.step = static_cast<double>(v.clip->sampleRate) / outputRate_;
    v.volume = std::max(volume, 0.0f);
    v.loop = loop;
    // Starting an id that is already sounding replaces it and plays from the beginning.
    voices_[voice] = std::move(v);
}

void AudioMixer::stop(VoiceId voice) { voices_.erase(voice); }

void AudioMixer::setVolume(VoiceId voice, float volume) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.volume = std::max(volume, 0.0f);
}

float AudioMixer::sampleAt(const Voice& v) {
    // Linear between neighbouring samples; a looping clip's last sample leads to its first.
    const auto& s = v.clip->samples();
    const size_t n = s.size();
    const size_t i = static_cast<size_t>(v.position);
    const float frac = static_cast<float>(v.position - static_cast<double>(i));
    const float a = s[i % n];
    const size_t next = i + 1;
    // Past the last sample a clip that does not loop fades towards 0, which avoids an abrupt end.
    const float b = next < n ? s[next] : (v.loop ? s[next % n] : 0.0f);
    return a + (b - a) * frac;
}

void AudioMixer::mix(float* out, int frames, int channels) {
    if (!out || frames <= 0 || channels <= 0) return;
    std::fill(out, out + static_cast<size_t>(frames) * channels, 0.0f);
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        const double length = static_cast<double>(v.clip->samples().size());
        bool finished = false;
        for (int f = 0; f < frames; ++f) {
            if (v.position >= length) {
                if (!v.loop) {
                    finished = true;
                    break;
                }
                v.position = std::fmod(v.position, length);
            }
            const float sample = sampleAt(v) * v.volume;
            for (int c = 0; c < channels; ++c) out[static_cast<size_t>(f) * channels + c] += sample;
            v.position += v.step;
        }
        if (finished || (!v.loop && v.position >= length)) it = voices_.erase(it);
        else ++it;
    }
    limit(out, frames, channels);
}

// Every channel carries the same sample, so the first one stands for the frame. The attack is
// instant, so no frame passes the ceiling; the release is smooth, so the gain does not flutter.
void AudioMixer::limit(float* out, int frames, int channels) {
    for (int f = 0; f < frames; ++f) {
        float* frame = out + static_cast<size_t>(f) * channels;
        const float peak = std::fabs(frame[0]);
        const float wanted = peak > kCeiling ? kCeiling / peak : 1.0f;
        if (wanted < gain_) gain_ = wanted;
        else gain_ += (wanted - gain_) * release_;
        for (int c = 0; c < channels; ++c) frame[c] = std::clamp(frame[c] * gain_, -kCeiling, kCeiling);
    }
}

} // namespace ta
