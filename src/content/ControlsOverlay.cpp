#include "content/ControlsOverlay.h"

#include "content/UiFactory.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/ButtonShooting.h"
#include "player/ControlsHint.h"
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

// The first battle's hint, low on the screen between the stick and the skill buttons: translucent,
// and it takes no touch, so the battle shows and drives through it.
constexpr glm::vec2 kHintSize{740, 160};
constexpr glm::vec2 kHintCentre{430 + kHintSize.x / 2, 150};  // from the bottom left corner
constexpr glm::vec4 kHintBack{0.02f, 0.03f, 0.06f, 0.55f};
constexpr const char* kHintLines[] = {
    "MOVE:  W A S D or arrows  /  left stick  /  drag on the left",
    "FIRE:  SPACE  /  A  /  hold FIRE",
    "SKILLS:  J K L  /  X Y B  /  tap a skill button",
};
constexpr float kHintLineHeight = 46;

void controlsHint(Engine& engine, Transform& overlay) {
    GameObject* panel = UiFactory::panel(engine, ControlsOverlay::kHintName, overlay, {0, 0}, kHintCentre, kHintSize,
                                         kHintBack);
    panel->getComponent<Image>()->setRaycastTarget(false);
    float y = kHintLineHeight;
    for (const char* line : kHintLines) {
        Text* text = UiFactory::label(engine, "Line", panel->transform(), {0.5f, 0.5f}, {0, y},
                                      {kHintSize.x - 30, kHintLineHeight}, line, 27);
        text->setRaycastTarget(false);
        y -= kHintLineHeight;
    }
    panel->setActive(false);  // until the hint knows whether this player still needs it
    overlay.gameObject().addComponent<ControlsHint>()->panel = panel;
}

} // namespace

GameObject* ControlsOverlay::build(Engine& engine) {
    GameObject* overlay = UiFactory::hudCanvas(engine, kName, nullptr, kSortOrder);
    movementArea(engine, overlay->transform());
    // The turret aims by itself: the aim stick is read by nothing, so it is not shown.
    auto* aim = fixedStick<FixedJoystickTurn>(engine, "AimStick", overlay->transform(), {1, 0.5f}, {-230, 150},
                                              kAimStickSize);
    hideImages(aim->gameObject());
    controlsHint(engine, overlay->transform());
    return overlay;
}

void ControlsOverlay::equipFireButton(GameObject& button) { button.addComponent<ButtonShooting>(); }

} // namespace ta
