/*
 * Initialize stores the canvas and the template in statics; CreateFloatingText then copies the
 * template, scatters the world point, projects it to the screen and sets text and colour.
 * Initialize has to come first, since without a template creation warns and returns null.
 */
#include "player/FloatingTextController.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "player/FloatingText.h"
#include "state/BattleSeam.h"

namespace ta {

void FloatingTextController::Initialize() {
    if (!Engine::hasCurrent()) return;
    Engine& engine = Engine::current();
    // Looked up again on every call, unlike the template, which is loaded only while none is held.
    canvas = engine.find(kCanvasName);
    if (!popupText) popupText = engine.resources().load(kPopupResource);
}

FloatingText* FloatingTextController::CreateFloatingText(const std::string& text, Transform& location, bool check) {
    if (!popupText) {
        Log::warn("popup", "no popup template \"{}\"; call Initialize first", kPopupResource);
        return nullptr;
    }
    Engine& engine = location.gameObject().engine();
    GameObject* popup = engine.instantiate(popupText);
    // With no arena camera the one from an earlier call stays in use.
    if (Camera* arena = BattleSeam::currentArenaCamera()) cam = arena;
    glm::vec3 point = location.position();
    point.x += Random::range(-kScatter, kScatter);
    point.y += Random::range(-kScatter, kScatter);
    // Without any camera the world coordinates serve as screen coordinates.
    const glm::vec3 screen = cam ? cam->worldToScreenPoint(point) : point;
    // A missing canvas only warns: the popup is still made, with no parent.
    if (!canvas) Log::warn("popup", "no \"{}\" to show \"{}\" on", kCanvasName, text);
    popup->transform().setParent(canvas ? &canvas->transform() : nullptr, false);
    popup->transform().setPosition({screen.x, screen.y, 0.0f});
    FloatingText* floating = popup->getComponent<FloatingText>();
    if (floating) floating->SetText(text, check);
    // The colour goes to the Text on the first child, whether or not a FloatingText was found.
    if (Transform* first = popup->transform().child(0))
        if (Text* label = first->gameObject().getComponent<Text>()) label->setColor(check ? kHealColor : kDamageColor);
    return floating;
}

} // namespace ta
