/*
 * Gathers the colliders below an object and the boxes added in code into one NavMeshSource, gets a
 * mesh for it from NavMeshCache and offers it through the registry while enabled. awake builds
 * first, and start tries again if that gave nothing. The registry asks for data() at each query,
 * so a later build takes effect without registering again.
 */
#include "platform/nav/NavMeshSurface.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavMeshRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace ta {

namespace {
// The box that a collider stands for, in world space.
NavBox boxOf(const Collider& c) {
    const Transform& t = c.transform();
    const glm::vec3 scale = glm::abs(t.lossyScale());
    NavBox box;
    box.rotation = t.rotation();
    // The offset keeps the sign of the scale, so a mirrored object has its center on the mirrored
    // side, while sizes need absolute values.
    box.center = t.position() + box.rotation * (c.center() * t.lossyScale());
    if (const auto* b = dynamic_cast<const BoxCollider*>(&c)) {
        box.size = b->size() * scale;
    } else if (const auto* s = dynamic_cast<const SphereCollider*>(&c)) {
        // A sphere grows by its largest scale: radius 0.5 under scale (1, 3, 2) gives a box of 3
        // on each side.
        box.size = glm::vec3(2.0f * s->radius() * std::max({scale.x, scale.y, scale.z}));
    } else if (const auto* k = dynamic_cast<const CapsuleCollider*>(&c)) {
        const int axis = static_cast<int>(k->direction());
        float across = 0.0f;
        for (int i = 0; i < 3; ++i)
            if (i != axis) across = std::max(across, scale[i]);
        box.size = glm::vec3(2.0f * k->radius() * across);
        // The box is never shorter than it is wide: radius 0.5 and height 0.4 at scale 1 give a
        // cube of 1.
        box.size[axis] = std::max(k->height() * scale[axis], box.size[axis]);
    }
    return box;
}

// The nearest marking on the collider's object or a parent, up to the surface's own object.
const NavMeshModifier* modifierFor(const Collider& c, const GameObject& surfaceObject) {
    for (const Transform* t = &c.transform(); t; t = t->parent()) {
        if (const auto* m = t->gameObject().getComponent<NavMeshModifier>()) return m;
        // Tested after the lookup, so a modifier on the surface's own object counts and one above
        // it does not.
        if (&t->gameObject() == &surfaceObject) break;
    }
    return nullptr;
}
} // namespace

NavMeshSource NavMeshSurface::collectSources() const {
    NavMeshSource source = extra_;
    std::vector<Collider*> colliders;
    gameObject().getComponentsInChildren<Collider>(colliders);
    for (const Collider* c : colliders) {
        const NavMeshModifier* mark = modifierFor(*c, gameObject());
        NavArea area = mark ? mark->area : defaultArea;
        // A modifier wins over this test, so a marked trigger counts as marked.
        if (!mark && (c->isTrigger() || c->gameObject().getComponentInParent<Rigidbody>())) area = NavArea::Ignore;
        if (area == NavArea::Walkable) source.walkable.push_back(boxOf(*c));
        else if (area == NavArea::Obstacle) source.obstacles.push_back(boxOf(*c));
    }
    return source;
}

bool NavMeshSurface::build() {
    // Arenas made from one template have the same colliders: their mesh is built once.
    data_ = NavMeshCache::obtain(collectSources(), settings, engine().config().cacheFolder, engine().config().bakedFolder);
    if (!data_) Log::warn("nav", "\"{}\" has no navigation mesh", name());
    return data_ != nullptr;
}

void NavMeshSurface::awake() { build(); }

void NavMeshSurface::start() {
    if (!data_) build();
}

void NavMeshSurface::onEnable() {
    engine().service<NavMeshRegistry>().add(*this);
    registered_ = true;
}

void NavMeshSurface::onDisable() {
    // onDestroy comes here too; the flag makes a second call do nothing.
    if (!registered_) return;
    if (auto* registry = engine().findService<NavMeshRegistry>()) registry->remove(*this);
    registered_ = false;
}

void NavMeshSurface::onDestroy() { onDisable(); }

} // namespace ta
