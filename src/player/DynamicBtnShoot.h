// A fire button that also behaves as a dynamic stick: held, it asks the cannon to shoot every
// frame; the drag direction is recorded but nothing uses it.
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

class DynamicBtnShoot : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    inline static Ref<DynamicBtnShoot> instance;
    static DynamicBtnShoot* Instance() { return instance.get(); }

    // --- scene data ---
    Ref<RectTransform> bgJoy;
    Ref<Image> thisImage;
    Ref<Camera> cam;

    UiEvent<> ActiveSkill;
    // True while the button is held.
    bool check = false;

    glm::vec2 GetInputDirection() const { return stick_.inputVector; }
    bool IsTouching() const { return stick_.IsTouching; }

    void awake() override;
    void onDestroy() override;
    void update() override;
    void onPointerDown(PointerEventData& event) override;
    void onDrag(PointerEventData& event) override;
    void onPointerUp(PointerEventData& event) override;

private:
    DynamicStick stick_;
};

} // namespace ta
