#include "content/ControlsOverlay.h"

#include "content/UiFactory.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/ButtonShooting.h"
#include "player/DynamicJoystick.h"
#include "player/FixedJoystick.h"
#include "player/FixedJoystickTurn.h"

namespace ta {

namespace {

constexpr glm::vec4 kStickBase{1.0f, 1.0f, 1.0f, 0.22f};
constexpr glm::vec4 kStickKnob{1.0f, 1.0f, 1.0f, 0.55f};
constexpr glm::vec4 kTouchArea{0.0f, 0.0f, 0.0f, 0.0f};  // invisible, still catches the finger
constexpr glm::vec2 kMoveStickSize{300, 300};
constexpr glm::vec2 kMoveStickCentre{260, 260};
constexpr glm::vec2 kAimStickSize{200, 200};
constexpr glm::vec2 kKnobSize{120, 120};
// The dynamic stick waits above the fixed one until a finger lands elsewhere in its area.
constexpr glm::vec2 kDynamicRest{260, 600};

GameObject* knob(Engine& engine, Transform& parent, const glm::vec2& size) {
    GameObject* k = UiFactory::panel(engine, "Handle", parent, {0.5f, 0.5f}, {0, 0}, size, kStickKnob);
    k->getComponent<Image>()->setRaycastTarget(false);
    return k;
}

template <class Stick>
Stick* fixedStick(Engine& engine, const char* name, Transform& parent, const glm::vec2& anchor, const glm::vec2& offset,
                  const glm::vec2& size) {
    GameObject* base = UiFactory::panel(engine, name, parent, anchor, offset, size, kStickBase);
    GameObject* handle = knob(engine, base->transform(), kKnobSize * (size.x / kMoveStickSize.x));
    Stick* stick = base->addComponent<Stick>();
    stick->background = &rectTransformOf(*base);
    stick->handle = &rectTransformOf(*handle);
    return stick;
}

// A control that does nothing visible keeps its objects and layout but shows nothing and takes no
// touch.
void hideImages(GameObject& control) {
    if (Image* image = control.getComponent<Image>()) image->setEnabled(false);
    for (Transform* child : control.transform().children()) hideImages(child->gameObject());
}

void movementArea(Engine& engine, Transform& overlay) {
    // The left part of the screen below the back button.
    GameObject* area = engine.createObject("MoveArea", &overlay);
    RectTransform& rect = rectTransformOf(*area);
    rect.setAnchors({0, 0}, {0.45f, 0.75f});
    rect.setSizeDelta({0, 0});
    rect.setAnchoredPosition({0, 0});
    Image* touch = area->addComponent<Image>();
    touch->setColor(kTouchArea);

    fixedStick<FixedJoystick>(engine, "MoveStick", area->transform(), {0, 0}, kMoveStickCentre, kMoveStickSize);

    GameObject* base = UiFactory::panel(engine, "DynamicBase", area->transform(), {0, 0}, kDynamicRest, kMoveStickSize,
                                        kStickBase * glm::vec4(1, 1, 1, 0.5f));
    base->getComponent<Image>()->setRaycastTarget(false);
    GameObject* handle = knob(engine, base->transform(), kKnobSize);
    // The fixed stick below is the one to see; this copy drives from wherever the finger lands.
    hideImages(*base);
    DynamicJoystick* dynamic = area->addComponent<DynamicJoystick>();
    dynamic->bgJoy = &rectTransformOf(*base);
    dynamic->handle = &handle->transform();
    dynamic->thisImage = touch;
}

} // namespace

GameObject* ControlsOverlay::build(Engine& engine) {
    GameObject* overlay = UiFactory::hudCanvas(engine, kName, nullptr, kSortOrder);
    movementArea(engine, overlay->transform());
    // The turret aims by itself: the aim stick is read by nothing, so it is not shown.
    auto* aim = fixedStick<FixedJoystickTurn>(engine, "AimStick", overlay->transform(), {1, 0.5f}, {-230, 150},
                                              kAimStickSize);
    hideImages(aim->gameObject());
    return overlay;
}

void ControlsOverlay::equipFireButton(GameObject& button) { button.addComponent<ButtonShooting>(); }

} // namespace ta
