// Plays named clips on its object: play (the default clip, or one by name), stop, rewind. A clip
// that does not loop stops at its end and leaves the object in its last pose.
#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/effects/AnimationClip.h"

namespace ta {

class Animation : public Component {
public:
    // The first clip added becomes the default one.
    void addClip(AnimationClipPtr clip);
    AnimationClipPtr getClip(const std::string& name) const;
    AnimationClipPtr clip() const { return defaultClip_; }
    void setClip(AnimationClipPtr clip) { defaultClip_ = std::move(clip); }
    int clipCount() const { return static_cast<int>(clips_.size()); }
    bool playAutomatically() const { return playAutomatically_; }
    void setPlayAutomatically(bool on) { playAutomatically_ = on; }

    // False (and a warning) when there is no such clip.
    bool play();
    bool play(const std::string& name);
    void stop();
    // Back to the start of the clip playing; it keeps playing.
    void rewind();
    bool isPlaying() const { return playing_ != nullptr; }
    bool isPlaying(const std::string& name) const;
    // Seconds into the clip playing (0 when stopped).
    float time() const { return time_; }
    float speed() const { return speed_; }
    void setSpeed(float s) { speed_ = s; }

    // Advances by `dt` seconds (the engine does this every frame with the frame time).
    void step(float dt);

    void onEnable() override;
    void update() override;

private:
    void start(AnimationClipPtr clip);

    std::vector<AnimationClipPtr> clips_;
    AnimationClipPtr defaultClip_;
    AnimationClipPtr playing_;
    float time_ = 0.0f;
    float speed_ = 1.0f;
    bool playAutomatically_ = true;
};

} // namespace ta
