// Plays nothing and remembers everything: which clip was played or stopped, when, by which source,
// looping or not. Tests read the log to check the game's sound rules.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace ta {

class HeadlessAudioBackend : public AudioBackend {
public:
    enum class Kind { Play, Stop };
    struct Entry {
        Kind kind;
        std::string clip;
        std::string sourceName;  // the AudioSource's object name ("" for one-shots without one)
        bool loop = false;
        double time = 0;         // backend time (sum of advance calls)
    };

    VoiceId play(const PlayRequest& request) override;
    void stop(VoiceId voice) override;
    bool isPlaying(VoiceId voice) const override;
    void setVolume(VoiceId voice, float volume) override;
    void advance(double seconds) override;

    // Every play and stop, in order. A stop is logged for every stop request of a source, even one
    // that was silent, because the sound rules say "stop" whether or not it played.
    const std::vector<Entry>& log() const { return log_; }
    void clearLog() { log_.clear(); }
    int playCount(const std::string& clip) const;
    int stopCount(const std::string& clip) const;
    // Voices sounding now.
    int playingCount() const { return static_cast<int>(voices_.size()); }
    bool isClipPlaying(const std::string& clip) const;

    // Used by AudioSource so that its stops land in the log under its name.
    void logStop(const std::string& clip, const std::string& sourceName);
    void setSourceName(VoiceId voice, const std::string& name);

private:
    struct Voice {
        std::string clip;
        double remaining = 0;
        bool loop = false;
        float volume = 1.0f;
    };
    std::map<VoiceId, Voice> voices_;
    std::vector<Entry> log_;
    VoiceId next_ = 0;
    double time_ = 0;
};

} // namespace ta
