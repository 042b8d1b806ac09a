// A movement stick whose base jumps to where the finger lands; while touched it overrides the
// fixed movement stick.
#pragma once
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UiEvent.h"
#include "player/DynamicStick.h"

namespace ta {

class Camera;
class Image;
class RectTransform;

class DynamicJoystick : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    inline static Ref<DynamicJoystick> instance;
    static DynamicJoystick* Instance() { return instance.get(); }

    // --- scene data ---
    Ref<RectTransform> bgJoy;
    Ref<Transform> handle;
    Ref<Image> thisImage;
    Ref<Camera> cam;

    // Raised on every release; nothing subscribes yet.
    UiEvent<> ActiveSkill;

    glm::vec2 GetInputDirection() const { return stick_.inputVector; }
    bool IsTouching() const { return stick_.IsTouching; }
    float maxLength() const { return stick_.maxLength; }
    const glm::vec2& baseBgPos() const { return stick_.baseBgPos; }
    const glm::vec2& choosePos() const { return stick_.choosePos; }

    void awake() override;
    void onDestroy() override;
    void onPointerDown(PointerEventData& event) override;
    void onDrag(PointerEventData& event) override;
    void onPointerUp(PointerEventData& event) override;

private:
    DynamicStick stick_;
};

} // namespace ta
