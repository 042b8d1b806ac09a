// A named animation of a given length. Content code gives it a sampler that poses the object at a
// time in the clip (float up, fade, spin); a clip without one only keeps time.
#pragma once
#include <functional>
#include <memory>
#include <string>

namespace ta {

class GameObject;

struct AnimationClip {
    enum class Wrap { Once, Loop };
    std::string name;
    float length = 1.0f;  // seconds
    Wrap wrap = Wrap::Once;
    std::function<void(GameObject& object, float time)> sample;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

} // namespace ta
