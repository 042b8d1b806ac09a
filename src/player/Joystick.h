// Base of the fixed on-screen sticks: the reading, the base and knob images, and the press, drag
// and release steps they share. The D readings come from the dynamic stick, whichever stick they
// are read on.
#pragma once
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/PointerHandlers.h"

namespace ta {

class Camera;
class RectTransform;

class Joystick : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    float handleLimit = 1.0f;
    glm::vec2 inputVector{0.0f};
    Ref<RectTransform> background;
    Ref<RectTransform> handle;
    // The stick centre in screen pixels, taken once before the first frame.
    glm::vec2 joystickPosition{0.0f};
    // None: the sticks sit on a screen-overlay canvas.
    Ref<Camera> cam;

    float Horizontal() const { return inputVector.x; }
    float Vertical() const { return inputVector.y; }
    float HorizontalD() const;
    float VerticalD() const;

    // The reading for a pointer `offset` pixels from the centre of a stick of `radius` pixels:
    // a unit vector beyond the rim, else the offset over the radius.
    static glm::vec2 readingFor(const glm::vec2& offset, float radius);

    void start() override;
    void onPointerDown(PointerEventData& event) override { onDrag(event); }
    void onDrag(PointerEventData& event) override;
    void onPointerUp(PointerEventData& event) override;

protected:
    // Told the finger's distance from the centre at every press and drag.
    virtual void dragged(float /*distance*/) {}
};

} // namespace ta
