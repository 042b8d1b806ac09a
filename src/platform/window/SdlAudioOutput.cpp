/*
 * Plays clips through an SDL device, keeping two records of each voice. The mixer holds what is
 * heard and is shared with SDL's audio thread, so the game side takes DeviceLock around each
 * change to a voice in it. The voices_ map holds what the game believes is playing; the callback
 * never touches it, so it needs no lock. A voice enters both in play() and leaves both in stop()
 * or when advance() has used up its time.
 */
#include "platform/window/SdlAudioOutput.h"

#include <vector>

#include <SDL2/SDL.h>

#include "platform/Log.h"

namespace ta {

namespace {
// Holds the device lock for a scope: the callback never runs while the main thread edits voices.
class DeviceLock {
public:
    explicit DeviceLock(unsigned device) : device_(device) { SDL_LockAudioDevice(device_); }
    ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    unsigned device_;
};
} // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::open(std::string* why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (why) *why = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlAudioOutput> out(new SdlAudioOutput());
    SDL_AudioSpec wanted{};
    wanted.freq = kPreferredRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kChannels;
    wanted.samples = kBufferFrames;
    wanted.callback = &SdlAudioOutput::fill;
    // The callback gets a raw pointer to the heap object, which stays valid when the unique_ptr is
    // moved to the caller.
    wanted.userdata = out.get();
    SDL_AudioSpec got{};
    // Only rate and channel count may differ from the request. SDL converts the sample format if
    // it must, so fill() can rely on floats.
    out->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got,
                                       SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (out->device_ == 0) {
        if (why) *why = SDL_GetError();
        return nullptr;  // the destructor releases the subsystem
    }
    // The device starts paused: the callback cannot run before the mixer knows the rate.
    out->channels_ = got.channels > 0 ? got.channels : kChannels;
    out->mixer_ = AudioMixer(got.freq);
    Log::info("audio", "sound device open: {} Hz, {} channels ({})", got.freq, static_cast<int>(got.channels),
              SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?");
    SDL_PauseAudioDevice(out->device_, 0);
    return out;
}

SdlAudioOutput::~SdlAudioOutput() {
    if (device_) SDL_CloseAudioDevice(device_);  // waits for the callback to return
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::fill(void* self, unsigned char* stream, int bytes) {
    auto* out = reinterpret_cast<float*>(stream);
    auto* me = static_cast<SdlAudioOutput*>(self);
    // The size arrives in bytes for all channels together: 8192 bytes of stereo floats are 8192 /
    // 4 / 2 = 1024 frames. SDL holds the device lock during the callback, so mixing takes none
    // here.
    const int frames = bytes / static_cast<int>(sizeof(float)) / me->channels_;
    me->mixer_.mix(out, frames, me->channels_);
}

VoiceId SdlAudioOutput::play(const PlayRequest& request) {
    if (!request.clip) return 0;
    // Ids start at 1, which leaves 0 free to mean that nothing was started.
    const VoiceId id = ++next_;
    voices_[id] = {request.clip->length, request.loop};
    DeviceLock lock(device_);
    mixer_.start(id, request.clip, request.volume, request.loop);
    return id;
}

void SdlAudioOutput::stop(const StopRequest& request) {
    const VoiceId voice = request.voice;
    if (voice == 0) return;  // the source was silent
    voices_.erase(voice);
    DeviceLock lock(device_);
    mixer_.stop(voice);
}

bool SdlAudioOutput::isPlaying(VoiceId voice) const { return voices_.count(voice) > 0; }

void SdlAudioOutput::setVolume(VoiceId voice, float volume) {
    if (!voices_.count(voice)) return;
    DeviceLock lock(device_);
    mixer_.setVolume(voice, volume);
}

void SdlAudioOutput::advance(double seconds) {
    // Written as a negation so that NaN is refused along with zero and negative steps.
    if (!(seconds > 0)) return;
    std::vector<VoiceId> ended;
    for (auto& [id, v] : voices_) {
        if (v.loop) continue;
        // A clip of length 1.0 advanced by 0.4 three times goes to 0.6, 0.2 and -0.2, and ends on
        // the third call. Ids are gathered first because erasing inside this loop would invalidate
        // its iterator.
        v.remaining -= seconds;
        if (v.remaining <= 0) ended.push_back(id);
    }
    if (ended.empty()) return;
    DeviceLock lock(device_);
    for (VoiceId id : ended) {
        voices_.erase(id);
        mixer_.stop(id);  // the game's clock decides, so both views of the voice agree
    }
}

} // namespace ta
