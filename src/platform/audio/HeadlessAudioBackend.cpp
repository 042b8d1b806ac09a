/*
 * Simulates playback with a clock and a map of voices, each holding the seconds it has left. play
 * adds a voice and a log entry, stop removes the voice, and advance removes those that have run
 * out. The log is separate from the voices, so its entries remain after a sound has ended.
 */
#include "platform/audio/HeadlessAudioBackend.h"

#include <algorithm>

namespace ta {

VoiceId HeadlessAudioBackend::play(const PlayRequest& request) {
    // Incremented before use, so numbering starts at 1 and 0 stays free to mean no voice.
    const VoiceId id = ++next_;
    voices_[id] = Voice{request.clip->name, request.clip->length, request.loop, request.volume};
    log_.push_back({Kind::Play, request.clip->name, request.sourceName, request.loop, time_});
    return id;
}

void HeadlessAudioBackend::stop(const StopRequest& request) {
    // Nothing is erased for voice 0 or for one that has already run out, and a cut then leaves no
    // entry.
    const bool sounding = voices_.erase(request.voice) > 0;
    if (request.cut && !sounding) return;
    log_.push_back({request.cut ? Kind::Cut : Kind::Stop, request.clip, request.sourceName, false, time_});
}

bool HeadlessAudioBackend::isPlaying(VoiceId voice) const { return voices_.count(voice) > 0; }

void HeadlessAudioBackend::setVolume(VoiceId voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

float HeadlessAudioBackend::volumeOf(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.0f : it->second.volume;
}

void HeadlessAudioBackend::advance(double seconds) {
    time_ += seconds;
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        // A 0.5 second clip advanced by 0.3 has 0.2 left and stays; another 0.3 takes it below
        // zero and it goes. Looping voices are not counted down, so they last until stopped.
        if (!v.loop) v.remaining -= seconds;
        // erase returns the next iterator, which keeps the walk valid. A voice that runs out here
        // is not logged.
        it = !v.loop && v.remaining <= 0 ? voices_.erase(it) : std::next(it);
    }
}

int HeadlessAudioBackend::count(Kind kind, const std::string& clip) const {
    return static_cast<int>(
        std::count_if(log_.begin(), log_.end(), [&](const Entry& e) { return e.kind == kind && e.clip == clip; }));
}

bool HeadlessAudioBackend::isClipPlaying(const std::string& clip) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const auto& v) { return v.second.clip == clip; });
}

} // namespace ta
