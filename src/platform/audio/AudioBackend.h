// What plays sounds: the headless backend records them, the window backend mixes them. Voices
// are numbered by the backend; 0 is no voice.
#pragma once
#include <string>

#include <glm/glm.hpp>

#include "platform/audio/AudioClip.h"

namespace ta {

using VoiceId = unsigned;

struct PlayRequest {
    AudioClipPtr clip;        // never null
    float volume = 1.0f;      // master volume included
    bool loop = false;
    glm::vec3 position{0.0f};
    std::string sourceName;   // the source's object name, for logs; empty for one-shots
};

struct StopRequest {
    VoiceId voice = 0;        // 0 when the source was silent: nothing to stop, still a request
    std::string clip;
    std::string sourceName;
    // True when the engine cut the sound (its object was disabled, or the source restarted);
    // false when game code asked for the stop.
    bool cut = false;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual VoiceId play(const PlayRequest& request) = 0;
    virtual void stop(const StopRequest& request) = 0;
    virtual bool isPlaying(VoiceId voice) const = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
    // Called once a frame with the unscaled frame time: voices that do not loop end by themselves.
    virtual void advance(double seconds) = 0;
};

} // namespace ta
