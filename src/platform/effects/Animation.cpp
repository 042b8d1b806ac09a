/*
 * Advances one playing clip by the frame time and hands the result to the clip's sampler, which
 * poses the object. playing_ is both the current clip and the playing flag: start sets it, stop
 * clears it, and step does nothing while it is null. Clips are looked up by name, and adding one
 * under a name already in the list replaces the old clip.
 */
#include "platform/effects/Animation.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace ta {

namespace {
constexpr float kEndTolerance = 1e-6f;  // summed frame times may fall short of a clip's end by this much
}

void Animation::addClip(AnimationClipPtr clip) {
    if (!clip) {
        Log::warn("effects", "\"{}\": an empty animation clip was not added", name());
        return;
    }
    for (AnimationClipPtr& c : clips_)
        if (c->name == clip->name) {
            // The default has to follow the replacement, or play() would go on using the old clip.
            // A clip already playing runs on, since playing_ holds its own reference.
            if (defaultClip_ == c) defaultClip_ = clip;
            c = std::move(clip);
            return;
        }
    if (!defaultClip_) defaultClip_ = clip;
    clips_.push_back(std::move(clip));
}

AnimationClipPtr Animation::getClip(const std::string& clipName) const {
    for (const AnimationClipPtr& c : clips_)
        if (c->name == clipName) return c;
    return nullptr;
}

bool Animation::play() {
    if (!defaultClip_) {
        Log::warn("effects", "\"{}\" has no animation clip to play", name());
        return false;
    }
    start(defaultClip_);
    return true;
}

bool Animation::play(const std::string& clipName) {
    AnimationClipPtr clip = getClip(clipName);
    if (!clip) {
        Log::warn("effects", "\"{}\" has no animation clip \"{}\"", name(), clipName);
        return false;
    }
    start(std::move(clip));
    return true;
}

void Animation::start(AnimationClipPtr clip) {
    playing_ = std::move(clip);
    time_ = 0;
    // Poses the object at once, so it does not keep its old pose until the next step.
    if (playing_->sample) playing_->sample(gameObject(), 0.0f);
}

void Animation::stop() {
    playing_.reset();
    time_ = 0;
}

void Animation::rewind() {
    time_ = 0;
    if (playing_ && playing_->sample) playing_->sample(gameObject(), 0.0f);
}

bool Animation::isPlaying(const std::string& clipName) const { return playing_ && playing_->name == clipName; }

void Animation::step(float dt) {
    if (!playing_) return;
    const AnimationClipPtr clip = playing_;  // the sampler may start another clip
    time_ += dt * speed_;
    const float length = clip->length;
    if (clip->wrap == AnimationClip::Wrap::Loop) {
        // The remainder carries over so loops stay even: at length 1, a time of 1.25 becomes 0.25.
        // Length 0 is left out because fmod would give NaN.
        if (length > 0) time_ = std::fmod(time_, length);
        if (clip->sample) clip->sample(gameObject(), time_);
        return;
    }
    const bool ended = time_ >= length - kEndTolerance;
    // The last sample is taken exactly at the end, so the final pose does not depend on the frame
    // rate: a clip of length 1 that reaches 1.02 is sampled at 1.
    if (clip->sample) clip->sample(gameObject(), ended ? length : time_);
    // If the sampler started another clip, playing_ no longer matches and the new clip must not be
    // stopped.
    if (ended && playing_ == clip) stop();
}

void Animation::onEnable() {
    if (playAutomatically_ && defaultClip_) play();
}

void Animation::update() { step(static_cast<float>(engine().time().deltaTime)); }

} // namespace ta
