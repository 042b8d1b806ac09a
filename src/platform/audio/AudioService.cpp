/*
 * Takes one-shot sounds from a clip name through the registry to whichever backend is installed,
 * and drives that backend's clock. A headless backend is in place from construction and setBackend
 * refuses null, so backend_ can be dereferenced without a check.
 */
#include "platform/audio/AudioService.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/HeadlessAudioBackend.h"

namespace ta {

AudioService::AudioService(Engine& engine) : engine_(engine) {
    auto headless = std::make_unique<HeadlessAudioBackend>();
    headless_ = headless.get();
    backend_ = std::move(headless);
}

AudioService::~AudioService() = default;

AudioService& AudioService::current() { return Engine::current().service<AudioService>(); }

// The scaled step is ignored, so voices run out in real time even while game time is slowed.
void AudioService::advance(Engine& engine, double) { backend_->advance(engine.time().unscaledDeltaTime); }

void AudioService::setBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) {
        Log::warn("audio", "no backend given; keeping the current one");
        return;
    }
    backend_ = std::move(backend);
    // The cast gives null for another kind of backend, so headless_ does not keep pointing at the
    // one just destroyed.
    headless_ = dynamic_cast<HeadlessAudioBackend*>(backend_.get());
}

// Voices already playing keep their volume; the new value counts from the next play or volume
// change.
void AudioService::setMasterVolume(float volume) { master_ = std::clamp(volume, 0.0f, 1.0f); }

AudioClipPtr AudioService::clip(const std::string& name) {
    if (AudioClipPtr c = clips_.find(name)) return c;
    // insert reports true only for a new name, which limits the warning to the first miss.
    if (warned_.insert(name).second) Log::warn("audio", "no sound clip \"{}\"; it stays silent", name);
    return nullptr;
}

VoiceId AudioService::playOneShot(const std::string& name, float volume) {
    AudioClipPtr c = clip(name);
    if (!c) return 0;
    PlayRequest request;
    request.clip = std::move(c);
    request.volume = std::clamp(volume, 0.0f, 1.0f) * master_;
    return backend_->play(request);
}

} // namespace ta
