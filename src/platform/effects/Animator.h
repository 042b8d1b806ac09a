// Plays states on layers, each state a named clip; a layer starts in its default state. What the
// game asks of it: play a state, the clip playing on a layer and its length (a popup destroys
// itself after the length of the clip on layer 0), and parameters kept for game code to read.
// A state whose clip does not loop holds its last pose, or moves on to its next state.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/effects/AnimationClip.h"

namespace ta {

class Animator : public Component {
public:
    struct State {
        std::string name;
        AnimationClipPtr clip;
        std::string next;  // entered when a clip that does not loop ends; empty: hold
        float speed = 1.0f;
    };

    // Adds a state to a layer (made as needed); the first state of a layer is its default state.
    void addState(int layer, State state);
    void setDefaultState(int layer, const std::string& name);
    int layerCount() const { return static_cast<int>(layers_.size()); }

    // Enters the state at a normalised time; false (and a warning) when it does not exist.
    bool play(const std::string& state, int layer = 0, float normalizedTime = 0.0f);
    const State* currentState(int layer = 0) const;
    AnimationClipPtr currentClip(int layer = 0) const;
    // Length in seconds of the clip playing on the layer; 0 when there is none.
    float currentClipLength(int layer = 0) const;
    // Seconds into the current state's clip.
    float currentTime(int layer = 0) const;
    // Time over length: 1 at the end of a clip that plays once, growing past 1 when looping.
    float normalizedTime(int layer = 0) const;
    float speed() const { return speed_; }
    void setSpeed(float s) { speed_ = s; }

    void setBool(const std::string& name, bool v) { bools_[name] = v; }
    bool getBool(const std::string& name) const;
    void setFloat(const std::string& name, float v) { floats_[name] = v; }
    float getFloat(const std::string& name) const;
    void setInteger(const std::string& name, int v) { ints_[name] = v; }
    int getInteger(const std::string& name) const;
    void setTrigger(const std::string& name) { triggers_[name] = true; }
    void resetTrigger(const std::string& name) { triggers_.erase(name); }
    // Reads and clears a trigger.
    bool consumeTrigger(const std::string& name);

    // Advances every layer by `dt` seconds (the engine does this every frame with the frame time).
    void step(float dt);

    void onEnable() override;
    void update() override;

private:
    struct Layer {
        std::vector<State> states;
        int defaultState = 0;
        int current = -1;  // -1: not entered yet, the default state counts as current
        float time = 0.0f;
        bool sampledOnce = false;
    };
    const Layer* layer(int index) const;
    int currentIndex(const Layer& l) const;
    void enter(Layer& l, int state, float normalizedTime);

    std::vector<Layer> layers_;
    float speed_ = 1.0f;
    std::map<std::string, bool> bools_;
    std::map<std::string, float> floats_;
    std::map<std::string, int> ints_;
    std::map<std::string, bool> triggers_;
};

} // namespace ta
