// Keyboard, axes and pointers as the game sees them in one frame. The window backend, the
// headless runner and tests feed it; Engine::frame takes a snapshot at the start of a frame.
#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace ta {

enum class PointerPhase { Down, Move, Up };

struct PointerEvent {
    int pointerId = 0;
    PointerPhase phase = PointerPhase::Down;
    glm::vec2 position{0.0f};  // screen pixels, origin bottom left
};

class Input {
public:
    // --- fed by a backend, between frames ---
    void pressKey(const std::string& key);
    void releaseKey(const std::string& key);
    void setAxisOverride(const std::string& axis, float value);  // a controller's stick
    void clearAxisOverride(const std::string& axis);
    void pushPointer(const PointerEvent& event);
    void setVirtualButton(const std::string& button, bool held);

    // Promotes what was fed since the last frame into this frame's state.
    void beginFrame();

    // --- read by the game during a frame ---
    // Key names: "a".."z", "0".."9", "space", "escape", "return", "left", "right", "up", "down",
    // "f1".."f12".
    bool getKey(const std::string& key) const { return held_.count(key) > 0; }
    bool getKeyDown(const std::string& key) const { return down_.count(key) > 0; }
    bool getKeyUp(const std::string& key) const { return up_.count(key) > 0; }
    // "Horizontal1" (left/a to right/d) and "Vertical1" (down/s to up/w), -1 to 1.
    float getAxis(const std::string& axis) const;
    bool getButton(const std::string& button) const { return buttons_.count(button) > 0; }
    const std::vector<PointerEvent>& pointerEvents() const { return events_; }
    bool anyPointerHeld() const { return !pointersHeld_.empty(); }
    const std::map<int, glm::vec2>& pointersHeld() const { return pointersHeld_; }

    void clear();

private:
    std::set<std::string> held_, down_, up_;
    std::set<std::string> pendingHeld_, pendingDown_, pendingUp_;
    std::map<std::string, float> axisOverride_;
    std::set<std::string> buttons_, pendingButtons_;
    std::vector<PointerEvent> events_, pendingEvents_;
    std::map<int, glm::vec2> pointersHeld_;
};

} // namespace ta
