/*
 * Fits a canvas to the screen and flattens the objects below it into a list of draw items.
 * Settings that affect the fit reset the remembered screen version and refit at once; otherwise a
 * refit happens only when the screen's version has moved on. Collecting the draw list refits
 * first, then walks the object tree from the canvas down, handing matrices, rectangles and
 * clipping to the children.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Screen.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiElementIndex.h"

namespace ta {

namespace {
// Axis-aligned bounds of a rectangle after a transform. All four corners are needed because a
// rotation can make any of them the extreme one.
Rect boundsOf(const glm::mat4& m, const Rect& r) {
    const std::array<glm::vec2, 4> corners{r.min, glm::vec2(r.max().x, r.min.y), r.max(), glm::vec2(r.min.x, r.max().y)};
    glm::vec2 lo(INFINITY), hi(-INFINITY);
    for (const glm::vec2& c : corners) {
        const glm::vec2 p(m * glm::vec4(c, 0.0f, 1.0f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo, hi - lo};
}

// Passed by value down the walk, so a mask narrows clipping for its own descendants and never for
// its siblings.
struct Clip {
    bool on = false;
    Rect rect;
};

// Depth first with each object's matrix and rectangle handed down, so no element climbs its parents.
void walk(const UiElementIndex& index, GameObject& object, const glm::mat4& world, const Rect& parentRect, Clip clip,
          std::vector<UiDrawItem>& out) {
    // An inactive object ends the walk here, so its whole subtree is left out.
    if (!object.activeInHierarchy()) return;
    const UiElementIndex::Entry* entry = index.find(object);
    RectTransform* rt = entry ? entry->rect.get() : nullptr;
    // An object without a rectangle hands its children a default one, but they are still visited.
    const Rect local = rt ? rt->rectWithin(parentRect) : Rect{};
    const Rect bounds = boundsOf(world, local);
    if (entry) {
        for (const Ref<Graphic>& ref : entry->graphics) {
            const Graphic* graphic = ref.get();
            if (!graphic || !graphic->enabled() || graphic->destroyed()) continue;
            UiDrawItem item;
            item.object = &object;
            item.rectTransform = rt;
            item.graphic = graphic;
            item.image = dynamic_cast<const Image*>(graphic);
            item.text = item.image ? nullptr : dynamic_cast<const Text*>(graphic);
            item.worldMatrix = world;
            item.localRect = local;
            item.screenRect = bounds;
            item.clipped = clip.on;
            item.clipRect = clip.rect;
            item.color = graphic->drawColor();
            out.push_back(item);
        }
        // Comes after the object's own graphics were added, so a mask clips only what is below it.
        // Nested masks intersect: one spanning x 0 to 100 inside a clip of 50 to 200 leaves 50 to
        // 100.
        if (const RectMask* mask = entry->mask.get(); mask && mask->enabled()) {
            clip.rect = clip.on ? clip.rect.intersection(bounds) : bounds;
            clip.on = true;
        }
    }
    for (Transform* child : object.transform().children())
        walk(index, child->gameObject(), world * child->localMatrix(), local, clip, out);
}
} // namespace

void Canvas::setRenderMode(RenderMode mode) {
    mode_ = mode;
    // Screen versions start at 1, so 0 counts as not fitted and gets past the early return in
    // fitToScreen.
    fittedVersion_ = 0;
    fitToScreen();
}

void Canvas::setScaleMode(ScaleMode mode) {
    scaleMode_ = mode;
    fittedVersion_ = 0;
    fitToScreen();
}

void Canvas::setReferenceResolution(const glm::vec2& resolution) {
    // Written as a negated test so that NaN is refused too.
    if (!(resolution.x > 0 && resolution.y > 0)) {
        Log::warn("ui", "reference resolution {} x {} refused", resolution.x, resolution.y);
        return;
    }
    reference_ = resolution;
    fittedVersion_ = 0;
    fitToScreen();
}

float Canvas::scaleFactorFor(const glm::vec2& screen, const glm::vec2& reference, float match) {
    // Blend in log space, so that doubling the width and halving the height cancel out.
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    // A match of 0 follows the width, 1 the height. At 0.5, a 2560 x 360 screen with a 1280 x 720
    // reference has logs 1 and -1, which blend to 0 and give a factor of 1.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void Canvas::setPortraitReference(const glm::vec2& resolution) {
    if (!(resolution.x > 0 && resolution.y > 0)) {
        Log::warn("ui", "portrait reference resolution {} x {} refused", resolution.x, resolution.y);
        return;
    }
    portraitReference_ = resolution;
    fittedVersion_ = 0;
    fitToScreen();
}

const glm::vec2& Canvas::referenceFor(const glm::vec2& screen) const {
    // A square screen uses the ordinary reference.
    return portraitReference_ && screen.y > screen.x ? *portraitReference_ : reference_;
}

float Canvas::expandFactorFor(const glm::vec2& screen, const glm::vec2& reference) {
    // The smaller ratio keeps the whole reference area visible: 1920 x 1440 over 1280 x 720 gives
    // min(1.5, 2) = 1.5, a canvas of 1280 x 960 units.
    return std::min(screen.x / reference.x, screen.y / reference.y);
}

float Canvas::factorFor(const glm::vec2& screen) const {
    const glm::vec2& reference = referenceFor(screen);
    return scaleMode_ == ScaleMode::Expand ? expandFactorFor(screen, reference) : scaleFactorFor(screen, reference);
}

float Canvas::scaleFactor() const {
    if (mode_ == RenderMode::WorldSpace) return 1.0f;
    const Screen& screen = engine().service<Screen>();
    return factorFor({screen.width(), screen.height()});
}

void Canvas::fitToScreen() {
    if (mode_ != RenderMode::ScreenSpaceOverlay) return;
    const Screen& screen = engine().service<Screen>();
    if (fittedVersion_ == screen.version()) return;
    fittedVersion_ = screen.version();
    place({screen.width(), screen.height()});
}

// World coordinates below the canvas are screen pixels: the canvas sits at the screen's centre and
// scales canvas units to pixels.
void Canvas::place(const glm::vec2& screen) {
    const float factor = factorFor(screen);
    RectTransform& rt = rectTransform();
    rt.setSizeDelta(screen / factor);
    Transform& t = transform();
    t.setPosition({screen * 0.5f, 0.0f});
    t.setRotation(glm::quat(1, 0, 0, 0));
    const glm::vec3 parentScale = t.parent() ? t.parent()->lossyScale() : glm::vec3(1.0f);
    // Divides out the parent's scale so that the overall scale equals the factor: 1.5 under a
    // parent scaled by 2 becomes 0.75.
    t.setLocalScale(glm::vec3(factor) / parentScale);
}

// Appends to the list without clearing it. Fitting must come before the matrix is read, or the
// items would use the old screen size.
void Canvas::collectDrawList(std::vector<UiDrawItem>& out) {
    fitToScreen();
    const auto* rt = gameObject().getComponent<RectTransform>();
    walk(engine().service<UiElementIndex>(), gameObject(), transform().localToWorldMatrix(),
         rt ? rt->parentRect() : Rect{}, {}, out);
}

RectTransform& Canvas::rectTransform() const { return rectTransformOf(gameObject()); }

void Canvas::awake() { rectTransform(); }

void Canvas::onEnable() {
    engine().service<RenderWorld>().add(this);
    engine().service<EventSystem>();
    // Forces a fit even if the screen did not change while the canvas was disabled.
    fittedVersion_ = 0;
    fitToScreen();
}

void Canvas::onDisable() {
    if (auto* world = engine().findService<RenderWorld>()) world->remove(this);
}

} // namespace ta
