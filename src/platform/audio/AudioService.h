// The engine's audio: the clip registry and the backend that plays them (headless unless the
// window backend installs its own). Advances the backend every frame with unscaled time.
#pragma once
#include <memory>
#include <set>
#include <string>

#include "platform/EngineService.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClipRegistry.h"

namespace ta {

class HeadlessAudioBackend;

class AudioService : public EngineService {
public:
    explicit AudioService(Engine& engine);
    ~AudioService() override;

    void advance(Engine& engine, double scaledDt) override;

    AudioClipRegistry& clips() { return clips_; }
    AudioBackend& backend() { return *backend_; }
    const AudioBackend& backend() const { return *backend_; }
    void setBackend(std::unique_ptr<AudioBackend> backend);
    // The headless backend when it is the one in use, else null.
    HeadlessAudioBackend* headless() const { return headless_; }

    // Volume of everything, 0 to 1.
    float masterVolume() const { return master_; }
    void setMasterVolume(float volume);

    // The clip, or null with one warning per unknown name.
    AudioClipPtr clip(const std::string& name);
    // Plays a clip once without a source; 0 when the clip is unknown.
    VoiceId playOneShot(const std::string& clip, float volume = 1.0f);

    static AudioService& current();

private:
    Engine& engine_;
    AudioClipRegistry clips_;
    std::unique_ptr<AudioBackend> backend_;
    HeadlessAudioBackend* headless_ = nullptr;
    float master_ = 1.0f;
    std::set<std::string> warned_;
};

} // namespace ta
