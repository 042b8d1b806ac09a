/*
 * Gathers what is fed between frames and turns it into a state that holds still for one frame.
 * Key, button and pointer calls change pending members, which beginFrame promotes to those the
 * getters read. Axis overrides have no pending copy, so getAxis sees a change at once.
 */
#include "platform/Input.h"

#include <algorithm>

namespace ta {

void Input::pressKey(const std::string& key) {
    if (!pendingHeld_.count(key)) pendingDown_.insert(key);
    pendingHeld_.insert(key);
}

void Input::releaseKey(const std::string& key) {
    if (pendingHeld_.erase(key)) pendingUp_.insert(key);
}

void Input::setAxisOverride(const std::string& axis, float value) { axisOverride_[axis] = std::clamp(value, -1.0f, 1.0f); }
void Input::clearAxisOverride(const std::string& axis) { axisOverride_.erase(axis); }
void Input::pushPointer(const PointerEvent& event) { pendingEvents_.push_back(event); }

void Input::setVirtualButton(const std::string& button, bool held) {
    if (held) pendingButtons_.insert(button);
    else pendingButtons_.erase(button);
}

void Input::beginFrame() {
    // Held keys and buttons are copied because they last across frames; edges and pointer events
    // are swapped in and last one frame. A key pressed and released between two frames gives both
    // edges without being held.
    held_ = pendingHeld_;
    down_.swap(pendingDown_);
    up_.swap(pendingUp_);
    pendingDown_.clear();
    pendingUp_.clear();
    buttons_ = pendingButtons_;
    events_.swap(pendingEvents_);
    pendingEvents_.clear();
    for (const PointerEvent& e : events_) {
        if (e.phase == PointerPhase::Up) pointersHeld_.erase(e.pointerId);
        else pointersHeld_[e.pointerId] = e.position;
    }
}

float Input::getAxis(const std::string& axis) const {
    float v = 0;
    if (axis == "Horizontal1") {
        if (getKey("right") || getKey("d")) v += 1;
        if (getKey("left") || getKey("a")) v -= 1;
    } else if (axis == "Vertical1") {
        if (getKey("up") || getKey("w")) v += 1;
        if (getKey("down") || getKey("s")) v -= 1;
    }
    auto it = axisOverride_.find(axis);
    // The override counts only when the keys give 0, which includes opposite keys that cancel out.
    if (it != axisOverride_.end() && v == 0) v = it->second;
    return v;
}

void Input::clear() { *this = Input(); }

} // namespace ta
