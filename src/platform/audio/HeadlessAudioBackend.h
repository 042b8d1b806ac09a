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
    // Stop: game code asked for it (logged even when nothing was sounding, since the sound rules
    // say "stop" either way). Cut: the engine silenced a sounding voice.
    enum class Kind { Play, Stop, Cut };
    struct Entry {
        Kind kind;
        std::string clip;
        std::string sourceName;  // the source's object name; empty for one-shots
        bool loop = false;
        double time = 0;         // backend time: the sum of advance calls
    };

    VoiceId play(const PlayRequest& request) override;
    void stop(const StopRequest& request) override;
    bool isPlaying(VoiceId voice) const override;
    void setVolume(VoiceId voice, float volume) override;
    void advance(double seconds) override;

    const std::vector<Entry>& log() const { return log_; }
    void clearLog() { log_.clear(); }
    int count(Kind kind, const std::string& clip) const;
    int playCount(const std::string& clip) const { return count(Kind::Play, clip); }
    int stopCount(const std::string& clip) const { return count(Kind::Stop, clip); }
    // Voices sounding now.
    int playingCount() const { return static_cast<int>(voices_.size()); }
    bool isClipPlaying(const std::string& clip) const;
    float volumeOf(VoiceId voice) const;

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
