// A sound on an object, by clip name: play, stop, loop, volume, is playing. Disabling the object
// silences it. Sounds reach the engine's audio backend through the audio service.
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/audio/AudioBackend.h"

namespace ta {

class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(std::string clip, bool loop = false) : clip_(std::move(clip)), loop_(loop) {}

    const std::string& clipName() const { return clip_; }
    // A playing sound goes on until stopped; the next play uses the new clip.
    void setClipName(std::string clip) { clip_ = std::move(clip); }
    bool loop() const { return loop_; }
    void setLoop(bool on) { loop_ = on; }
    float volume() const { return volume_; }
    void setVolume(float volume);
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }

    // Restarts the clip from its beginning. An unknown clip plays nothing (one warning).
    void play();
    void stop();
    bool isPlaying() const;
    // Plays another clip over this one, once.
    void playOneShot(const std::string& clip, float volume = 1.0f);

    void onEnable() override;
    void onDisable() override;

private:
    void silence();

    std::string clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    bool playOnAwake_ = false;
    VoiceId voice_ = 0;
};

} // namespace ta
