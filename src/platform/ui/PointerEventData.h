// What a pointer handler is told: which pointer, where it is and where it went down (screen
// pixels, origin bottom left), how far it moved since the last event, and the objects involved.
#pragma once
#include <glm/glm.hpp>

#include "platform/Ref.h"

namespace ta {

class GameObject;

struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
    bool dragging = false;
    // The topmost raycast target under the pointer when the event was made (may be null).
    Ref<GameObject> hovered;
    // The object that took the press, and the one that takes the drag.
    Ref<GameObject> pointerPress;
    Ref<GameObject> pointerDrag;
    // Seconds of unscaled time the pointer has been down.
    double heldTime = 0;
};

} // namespace ta
