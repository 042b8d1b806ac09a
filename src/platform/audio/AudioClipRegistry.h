// The sounds of the game by name, filled by the content code.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace ta {

class AudioClipRegistry {
public:
    // Length from the samples when there are some; replaces a clip of the same name.
    AudioClipPtr add(const std::string& name, float lengthSeconds, std::vector<float> samples = {}, int sampleRate = 22050);
    // A clip of `sampleCount` samples that `generate` makes when the clip is first played aloud.
    AudioClipPtr addGenerated(const std::string& name, int sampleCount, int sampleRate, AudioClip::Generator generate);
    // Null when unknown (no warning; the audio service warns once per name).
    AudioClipPtr find(const std::string& name) const;
    bool contains(const std::string& name) const { return clips_.count(name) > 0; }
    std::vector<std::string> names() const;

private:
    std::map<std::string, AudioClipPtr> clips_;
};

} // namespace ta
