/*
 * Derives a UI element's rectangle from its parent's rectangle, its anchors, pivot and size delta,
 * and converts points between screen and local space. No rectangle or anchored position is stored:
 * both are recomputed on request by climbing the parents, with the Transform's local position as
 * the source. Setters that move the anchor reference therefore go through
 * changeKeepingPositions(), which saves the anchored positions and writes them back. Elements
 * register in the UI element index between awake and destroy.
 */
#include "platform/ui/RectTransform.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiElementIndex.h"

namespace ta {

namespace {
// A scale of 0 on one axis gives a determinant of 0 and no inverse; a uniform world scale of
// 0.0001 lies right at this limit.
constexpr float kSingularDeterminant = 1e-12f;

// Objects without a RectTransform are not recorded, but the walk still goes through them to their
// children.
void collectDescendants(const Transform& t, std::vector<std::pair<RectTransform*, glm::vec2>>& out) {
    for (Transform* c : t.children()) {
        if (auto* rt = c->gameObject().getComponent<RectTransform>()) out.emplace_back(rt, rt->anchoredPosition());
        collectDescendants(*c, out);
    }
}

std::array<glm::vec2, 4> corners(const Rect& r) {
    return {r.min, glm::vec2(r.max().x, r.min.y), r.max(), glm::vec2(r.min.x, r.max().y)};
}

// An element without a canvas counts as overlay, so its world coordinates are taken as screen
// pixels.
bool isOverlay(const Canvas* canvas) {
    return !canvas || canvas->renderMode() == Canvas::RenderMode::ScreenSpaceOverlay;
}
} // namespace

// Anchors, pivot and size feed the anchor reference of this rectangle and of those below it; keep
// what the game set (anchored positions) and let the local positions follow.
template <class Change>
void RectTransform::changeKeepingPositions(Change change) {
    // Must be read before the change, since it is the local position minus a reference that the
    // change moves. With a parent spanning -100 to 100, moving both anchors from 0.5 to 0 shifts
    // the reference from 0 to -100; an anchored 30 stays 30 while the local position goes from 30
    // to -70.
    const glm::vec2 own = anchoredPosition();
    std::vector<std::pair<RectTransform*, glm::vec2>> below;
    collectDescendants(transform(), below);
    change();
    setAnchoredPosition(own);
    for (auto& [rt, position] : below) rt->setAnchoredPosition(position);
}

void RectTransform::setAnchorMin(const glm::vec2& a) {
    // An equal value returns early and spares the walk over the whole subtree; the other setters
    // do the same.
    if (a == anchorMin_) return;
    changeKeepingPositions([&] { anchorMin_ = a; });
}
void RectTransform::setAnchorMax(const glm::vec2& a) {
    if (a == anchorMax_) return;
    changeKeepingPositions([&] { anchorMax_ = a; });
}
void RectTransform::setAnchors(const glm::vec2& min, const glm::vec2& max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    // Both anchors change in one pass, so the subtree is saved and restored once.
    changeKeepingPositions([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}
void RectTransform::setPivot(const glm::vec2& p) {
    if (p == pivot_) return;
    changeKeepingPositions([&] { pivot_ = p; });
}
void RectTransform::setSizeDelta(const glm::vec2& s) {
    if (s == sizeDelta_) return;
    changeKeepingPositions([&] { sizeDelta_ = s; });
}

Rect RectTransform::parentRect() const {
    const Transform* parent = transform().parent();
    if (!parent) return {};
    const auto* rt = parent->gameObject().getComponent<RectTransform>();
    return rt ? rt->rect() : Rect{};
}

glm::vec2 RectTransform::anchorReference() const {
    const Rect parent = parentRect();
    // The pivot picks a point within the anchor span: parent minimum -100, size 200, anchors 0.25
    // to 0.75 and pivot 0 give -100 + 200 * 0.25 = -50.
    return parent.min + parent.size * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

glm::vec2 RectTransform::anchoredPosition() const {
    return glm::vec2(transform().localPosition()) - anchorReference();
}

void RectTransform::setAnchoredPosition(const glm::vec2& p) {
    const glm::vec2 local = anchorReference() + p;
    transform().setLocalPosition({local, transform().localPosition().z});
}

// For anchors 0 to 1 in a parent 300 wide, a size delta of -20 gives a width of 280.
glm::vec2 RectTransform::size() const { return parentRect().size * (anchorMax_ - anchorMin_) + sizeDelta_; }

void RectTransform::setSize(const glm::vec2& s) { setSizeDelta(s - parentRect().size * (anchorMax_ - anchorMin_)); }

Rect RectTransform::rect() const { return rectWithin(parentRect()); }

Rect RectTransform::rectWithin(const Rect& parent) const {
    const glm::vec2 s = parent.size * (anchorMax_ - anchorMin_) + sizeDelta_;
    // Size (100, 40) with pivot (0.5, 0) puts the minimum corner at (-50, 0).
    return {-pivot_ * s, s};
}

Rect RectTransform::screenRect() const {
    const glm::mat4 m = transform().localToWorldMatrix();
    glm::vec2 lo(INFINITY), hi(-INFINITY);
    for (const glm::vec2& c : corners(rect())) {
        const glm::vec2 p(m * glm::vec4(c, 0.0f, 1.0f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo, hi - lo};
}

bool RectTransform::screenPointToLocalPoint(const glm::vec2& screen, glm::vec2& local, const Camera* camera) const {
    const glm::mat4 m = transform().localToWorldMatrix();
    if (std::abs(glm::determinant(m)) < kSingularDeterminant) return false;  // scaled to nothing
    const glm::mat4 inverse = glm::inverse(m);
    if (isOverlay(canvas()) || !camera) {
        local = glm::vec2(inverse * glm::vec4(screen, 0.0f, 1.0f));
        return true;
    }
    // A canvas in the world: where the camera's ray meets the rectangle's plane.
    const Ray ray = camera->screenPointToRay(screen);
    const glm::vec3 origin(m * glm::vec4(0, 0, 0, 1));
    // The rectangle lies in its local xy plane, so its normal is the local z axis in world space,
    // normalised to take out the scale.
    const glm::vec3 normal = glm::normalize(glm::vec3(m[2]));
    const float facing = glm::dot(ray.direction, normal);
    // A ray almost parallel to the plane has no usable meeting point, and the division below would
    // blow up.
    if (std::abs(facing) < 1e-6f) return false;
    const float distance = glm::dot(origin - ray.origin, normal) / facing;
    // The plane lies behind the start of the ray.
    if (distance < 0) return false;
    local = glm::vec2(inverse * glm::vec4(ray.pointAt(distance), 1.0f));
    return true;
}

glm::vec2 RectTransform::localPointToScreenPoint(const glm::vec2& local, const Camera* camera) const {
    const glm::vec3 world(transform().localToWorldMatrix() * glm::vec4(local, 0.0f, 1.0f));
    if (isOverlay(canvas()) || !camera) return glm::vec2(world);
    return glm::vec2(camera->worldToScreenPoint(world));
}

bool RectTransform::containsScreenPoint(const glm::vec2& screen, const Camera* camera) const {
    glm::vec2 local;
    // The order matters: local is not set when the conversion fails.
    return screenPointToLocalPoint(screen, local, camera) && rect().contains(local);
}

void RectTransform::awake() { engine().service<UiElementIndex>().add(*this); }
void RectTransform::onDestroy() {
    // The index may already be gone at shutdown, hence the lookup that can give null.
    if (auto* index = engine().findService<UiElementIndex>()) index->remove(*this);
}

Canvas* RectTransform::canvas() const { return gameObject().getComponentInParent<Canvas>(); }

RectTransform& rectTransformOf(GameObject& object) {
    if (auto* rt = object.getComponent<RectTransform>()) return *rt;
    return *object.addComponent<RectTransform>();
}

} // namespace ta
