/*
 * Creates the service components for a scene and the small interface they draw on. The bridge
 * object stands apart from the scene's own services object, because the bridge outlives a scene
 * and the other does not need to. The canvas hangs under the services object, and the banner and
 * note built on it are handed to their components through public fields.
 */
#include "content/ServiceObjects.h"

#include "content/UiFactory.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/KIVAD.h"
#include "services/KIVBridge.h"
#include "services/KIVFA.h"
#include "services/KIVFB.h"
#include "services/KIVPROMO.h"
#include "services/KIVPUSH.h"
#include "services/KIVSO.h"
#include "services/ScreenshotTheGame.h"

namespace ta {

namespace {
constexpr glm::vec4 kNoteColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec2 kNoteSize{1600, 60};
constexpr int kNoteFontSize = 30;

// A later scene's copy removes itself: the first bridge object lives on with its services.
void buildBridge(Engine& engine) {
    GameObject* bridge = engine.createObject(ServiceObjects::kBridgeName);
    bridge->addComponent<KIVBridge>();
    bridge->addComponent<KIVAD>();
    bridge->addComponent<KIVFA>();
    bridge->addComponent<KIVPUSH>();
    bridge->addComponent<KIVFB>();
}

void buildPromotion(Engine& engine, Transform& canvas, KIVPROMO& promo) {
    GameObject* banner = engine.createObject("PromotionBanner", &canvas);
    // The result is unused; the call gives the plain object a rect transform before the image and
    // button go on.
    rectTransformOf(*banner);
    promo.image = banner->addComponent<Image>();
    promo.button = banner->addComponent<Button>();
    banner->setActive(false);
}

void buildShareNote(Engine& engine, Transform& canvas, KIVSO& share) {
    Text* note = UiFactory::label(engine, "ShareNote", canvas, {0.5f, 0}, {0, 60}, kNoteSize, "", kNoteFontSize,
                                  kNoteColor);
    // The note is 1600 wide, so it must let presses through to whatever lies beneath it.
    note->setRaycastTarget(false);
    note->gameObject().setActive(false);
    share.note = note;
}
} // namespace

void ServiceObjects::build(Engine& engine) {
    buildBridge(engine);
    GameObject* services = engine.createObject(kSceneServicesName);
    // Both components are created before the interface, since the builders below write into their
    // fields.
    auto* share = services->addComponent<KIVSO>();
    auto* promo = services->addComponent<KIVPROMO>();
    services->addComponent<ScreenshotTheGame>();
    GameObject* canvas = UiFactory::canvas(engine, "ServiceCanvas", &services->transform(), kSortOrder);
    buildPromotion(engine, canvas->transform(), *promo);
    buildShareNote(engine, canvas->transform(), *share);
}

} // namespace ta
