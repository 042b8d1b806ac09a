// The steps a stick whose base jumps to the finger shares with the fire button that behaves like
// one: where the base sits, the press point, the clamped drag and the direction it gives.
#pragma once
#include <glm/glm.hpp>

#include "platform/Ref.h"

namespace ta {

class RectTransform;
class Transform;

class DynamicStick {
public:
    // The radius is the base width over this.
    static constexpr float kWidthPerRadius = 2.5f;

    // Called when the component is created: remembers the base's place and its radius.
    void remember(RectTransform* base);
    // The base moves to the finger; the knob (optional) returns to the base's centre.
    void press(const glm::vec2& pointer, Transform* knob);
    // The drag offset, shortened to the radius, placed on the knob; the reading is its direction.
    void drag(const glm::vec2& pointer, Transform* knob);
    void release(Transform* knob);

    Ref<RectTransform> bgJoy;
    float maxLength = 0.0f;
    glm::vec2 inputVector{0.0f};
    bool IsTouching = false;
    glm::vec2 baseBgPos{0.0f};
    glm::vec2 choosePos{0.0f};
    glm::vec2 joystickPosition{0.0f};
};

} // namespace ta
