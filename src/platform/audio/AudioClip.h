// A named sound: its length and, when the content code generated it, mono samples in [-1, 1].
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace ta {

struct AudioClip {
    std::string name;
    float length = 0.0f;  // seconds
    int sampleRate = 22050;
    std::vector<float> samples;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace ta
