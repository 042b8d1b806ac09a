// The sound card as the engine's audio backend: an SDL audio device whose callback mixes the
// voices. Whether a voice is still playing is judged by the game's own clock (advance), not by
// the device's progress, so the game behaves the same with or without a sound card.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"
#include "platform/window/AudioMixer.h"

namespace ta {

class SdlAudioOutput : public AudioBackend {
public:
    static constexpr int kPreferredRate = 44100;
    static constexpr int kChannels = 2;
    static constexpr int kBufferFrames = 1024;  // about 23 ms at 44.1 kHz

    // Null, with the reason in `why`, when no sound device can be opened.
    static std::unique_ptr<SdlAudioOutput> open(std::string* why = nullptr);
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    VoiceId play(const PlayRequest& request) override;
    void stop(const StopRequest& request) override;
    bool isPlaying(VoiceId voice) const override;
    void setVolume(VoiceId voice, float volume) override;
    void advance(double seconds) override;

    int sampleRate() const { return mixer_.outputRate(); }
    size_t voicesPlaying() const { return voices_.size(); }

private:
    SdlAudioOutput() = default;
    static void fill(void* self, unsigned char* stream, int bytes);

    struct Voice {
        double remaining = 0;
        bool loop = false;
    };
    unsigned device_ = 0;
    int channels_ = kChannels;
    AudioMixer mixer_{kPreferredRate};  // touched by the device's thread: only under the device lock
    std::map<VoiceId, Voice> voices_;
    VoiceId next_ = 0;
};

} // namespace ta
