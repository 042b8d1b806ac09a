/*
 * Walks from a tank's root to its parts by child index, checking the child count before each step,
 * so a partly built tank gives null instead of a lookup past the last child.
 */
#include "combat/TankLayout.h"

#include "platform/render/MeshRenderer.h"

namespace ta {

Transform* TankLayout::hull(const Transform& root) {
    return root.childCount() > kHullChild ? root.child(kHullChild) : nullptr;
}

Transform* TankLayout::turret(const Transform& root) {
    Transform* h = hull(root);
    return h && h->childCount() > kTurretChild ? h->child(kTurretChild) : nullptr;
}

Transform* TankLayout::meshObject(const Transform* part) {
    return part && part->childCount() > 0 ? part->child(0) : nullptr;
}

MeshRenderer* TankLayout::mesh(const Transform* part) {
    Transform* object = meshObject(part);
    return object ? object->gameObject().getComponent<MeshRenderer>() : nullptr;
}

} // namespace ta
