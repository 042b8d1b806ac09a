/*
 * Turns a named clip into at most one tracked voice on the audio backend, its number held in
 * voice_. play replaces that voice, stop and silence end it, and one-shots start voices that are
 * not tracked. Enabling may start the clip; disabling cuts the tracked voice but leaves one-shots
 * to run out.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioService.h"

namespace ta {

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (voice_ == 0) return;
    AudioService& audio = engine().service<AudioService>();
    // The backend takes the final volume, so the master volume is multiplied in here as it is in
    // play: 0.5 at master 0.5 sends 0.25.
    audio.backend().setVolume(voice_, volume_ * audio.masterVolume());
}

void AudioSource::play() {
    if (!isActiveAndEnabled()) {
        Log::warn("audio", "\"{}\" is inactive: its sound \"{}\" cannot play", name(), clip_);
        return;
    }
    AudioService& audio = engine().service<AudioService>();
    // A voice that ran out by itself leaves its number in voice_, so the backend is asked first
    // and only a sounding voice is reported as cut.
    if (voice_ && audio.backend().isPlaying(voice_)) audio.backend().stop({voice_, clip_, name(), true});
    // Cleared before the lookup, so an unknown clip does not leave the old number behind.
    voice_ = 0;
    AudioClipPtr clip = audio.clip(clip_);
    if (!clip) return;
    PlayRequest request;
    request.clip = std::move(clip);
    request.volume = volume_ * audio.masterVolume();
    request.loop = loop_;
    request.position = transform().position();
    request.sourceName = name();
    voice_ = audio.backend().play(request);
}

void AudioSource::stop() {
    AudioService& audio = engine().service<AudioService>();
    // Sent even when voice_ is 0, because the request itself counts: the headless backend logs it.
    audio.backend().stop({voice_, clip_, name(), false});
    voice_ = 0;
}

bool AudioSource::isPlaying() const {
    if (voice_ == 0) return false;
    const AudioService* audio = engine().findService<AudioService>();
    return audio && audio->backend().isPlaying(voice_);
}

void AudioSource::playOneShot(const std::string& clip, float volume) {
    if (!isActiveAndEnabled()) {
        Log::warn("audio", "\"{}\" is inactive: its sound \"{}\" cannot play", name(), clip);
        return;
    }
    AudioService& audio = engine().service<AudioService>();
    AudioClipPtr c = audio.clip(clip);
    if (!c) return;
    PlayRequest request;
    request.clip = std::move(c);
    request.volume = std::clamp(volume, 0.0f, 1.0f) * volume_ * audio.masterVolume();
    request.position = transform().position();
    request.sourceName = name();
    // The returned number is dropped, so stop, setVolume and isPlaying do not reach this voice.
    audio.backend().play(request);
}

void AudioSource::silence() {
    if (voice_ == 0) return;
    if (AudioService* audio = engine().findService<AudioService>()) audio->backend().stop({voice_, clip_, name(), true});
    voice_ = 0;
}

void AudioSource::onEnable() {
    if (playOnAwake_) play();
}

void AudioSource::onDisable() { silence(); }

} // namespace ta
