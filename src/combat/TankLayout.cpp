#include "combat/TankLayout.h"

namespace ta {

Transform* TankLayout::hull(const Transform& root) {
    return root.childCount() > kHullChild ? root.child(kHullChild) : nullptr;
}

Transform* TankLayout::turret(const Transform& root) {
    Transform* h = hull(root);
    return h && h->childCount() > kTurretChild ? h->child(kTurretChild) : nullptr;
}

} // namespace ta
