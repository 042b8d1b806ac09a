/*
 * Runs a small state machine per layer, where a state has a clip, a speed and optionally a state
 * to follow it. step advances each layer's current state, samples its clip on the object and, at
 * the end of a clip that does not loop, enters the following state through play. Layers are
 * sampled in index order, so the later one has the last word on anything both pose. The bools,
 * floats, integers and triggers are plain stores that step does not read; acting on them is up to
 * the caller.
 */
#include "platform/effects/Animator.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace ta {

void Animator::addState(int layerIndex, State state) {
    if (layerIndex < 0) {
        Log::warn("effects", "\"{}\": no animator layer {}", name(), layerIndex);
        return;
    }
    // Fills the gap up to the index: adding to layer 2 first also creates layers 0 and 1 without
    // states. Growing can move the storage, so pointers from layer() or currentState() should not
    // be kept across this call.
    if (static_cast<int>(layers_.size()) <= layerIndex) layers_.resize(static_cast<size_t>(layerIndex) + 1);
    layers_[static_cast<size_t>(layerIndex)].states.push_back(std::move(state));
}

const Animator::Layer* Animator::layer(int index) const {
    if (index < 0 || index >= static_cast<int>(layers_.size())) return nullptr;
    return &layers_[static_cast<size_t>(index)];
}

void Animator::setDefaultState(int layerIndex, const std::string& stateName) {
    if (const Layer* l = layer(layerIndex))
        for (size_t i = 0; i < l->states.size(); ++i)
            if (l->states[i].name == stateName) {
                layers_[static_cast<size_t>(layerIndex)].defaultState = static_cast<int>(i);
                return;
            }
    Log::warn("effects", "\"{}\": no animator state \"{}\" on layer {}", name(), stateName, layerIndex);
}

// A layer that has not entered a state answers with its default one, so queries work before the
// first step. -1 means the layer has no states.
int Animator::currentIndex(const Layer& l) const {
    if (l.current >= 0) return l.current;
    return l.states.empty() ? -1 : l.defaultState;
}

// Starts a state at a fraction of its clip: 0.5 of a 2 second clip sets the time to 1. Without a
// clip there is no length to scale, so the time is 0. Nothing is sampled here; the pose follows on
// a later step.
void Animator::enter(Layer& l, int state, float normalizedTime) {
    l.current = state;
    const AnimationClipPtr& clip = l.states[static_cast<size_t>(state)].clip;
    l.time = clip ? normalizedTime * clip->length : 0.0f;
    l.sampledOnce = false;
}

// Playing the state that is already current enters it again at the given time. With an unknown
// state or layer, the current state simply goes on.
bool Animator::play(const std::string& stateName, int layerIndex, float normalizedTime) {
    if (const Layer* l = layer(layerIndex))
        for (size_t i = 0; i < l->states.size(); ++i)
            if (l->states[i].name == stateName) {
                enter(layers_[static_cast<size_t>(layerIndex)], static_cast<int>(i), normalizedTime);
                return true;
            }
    Log::warn("effects", "\"{}\": no animator state \"{}\" on layer {}", name(), stateName, layerIndex);
    return false;
}

const Animator::State* Animator::currentState(int layerIndex) const {
    const Layer* l = layer(layerIndex);
    if (!l) return nullptr;
    const int i = currentIndex(*l);
    return i < 0 ? nullptr : &l->states[static_cast<size_t>(i)];
}

AnimationClipPtr Animator::currentClip(int layerIndex) const {
    const State* s = currentState(layerIndex);
    return s ? s->clip : nullptr;
}

float Animator::currentClipLength(int layerIndex) const {
    const AnimationClipPtr clip = currentClip(layerIndex);
    return clip ? clip->length : 0.0f;
}

float Animator::currentTime(int layerIndex) const {
    const Layer* l = layer(layerIndex);
    return l && currentIndex(*l) >= 0 ? l->time : 0.0f;
}

// A looping clip's stored time is not wrapped, so the result can pass 1: 3 seconds into a 2 second
// loop gives 1.5. A missing clip or a zero length gives 0 instead of a division by zero.
float Animator::normalizedTime(int layerIndex) const {
    const float length = currentClipLength(layerIndex);
    return length > 0 ? currentTime(layerIndex) / length : 0.0f;
}

bool Animator::getBool(const std::string& key) const {
    auto it = bools_.find(key);
    return it != bools_.end() && it->second;
}

float Animator::getFloat(const std::string& key) const {
    auto it = floats_.find(key);
    return it == floats_.end() ? 0.0f : it->second;
}

int Animator::getInteger(const std::string& key) const {
    auto it = ints_.find(key);
    return it == ints_.end() ? 0 : it->second;
}

// Testing also removes the trigger, so one that was set is reported to a single caller.
bool Animator::consumeTrigger(const std::string& key) { return triggers_.erase(key) > 0; }

void Animator::step(float dt) {
    for (Layer& l : layers_) {
        const int index = currentIndex(l);
        if (index < 0) continue;
        // Turns the default into the entered state, so a later setDefaultState does not switch a
        // layer that is already running.
        l.current = index;
        const State state = l.states[static_cast<size_t>(index)];  // a sampler may change the layer
        const AnimationClipPtr clip = state.clip;
        if (!clip) continue;
        // The two speeds multiply: a dt of 0.1 at animator speed 2 and state speed 0.5 adds 0.1.
        l.time += dt * speed_ * state.speed;
        float sampleAt = l.time;
        bool ended = false;
        if (clip->wrap == AnimationClip::Wrap::Loop) {
            // Only the sampling time wraps; l.time runs on across the loops.
            if (clip->length > 0) sampleAt = std::fmod(l.time, clip->length);
        } else if (l.time >= clip->length) {
            // Holding the time at the end means a finished state with nothing to follow is sampled
            // in its last pose again on later steps.
            l.time = sampleAt = clip->length;
            ended = true;
        }
        if (clip->sample) clip->sample(gameObject(), sampleAt);
        // Done after sampling, so the end pose is applied before the layer moves on. The pointer
        // difference gives the layer's index, which play needs.
        if (ended && !state.next.empty()) play(state.next, static_cast<int>(&l - layers_.data()));
    }
}

// Enabling sends each layer that has states back to the start of its default state, so progress
// made before a disable is not resumed.
void Animator::onEnable() {
    for (Layer& l : layers_)
        if (!l.states.empty()) enter(l, l.defaultState, 0.0f);
}

void Animator::update() { step(static_cast<float>(engine().time().deltaTime)); }

} // namespace ta
