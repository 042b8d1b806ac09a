/*
 * Waits until the bomb is armed, then enlarges its capsule once; grown_ stops later frames from
 * adding the reach again.
 */
#include "projectiles/BombFuse.h"

#include "platform/Engine.h"
#include "platform/physics/CapsuleCollider.h"
#include "projectiles/FxBullet.h"

namespace ta {

void BombFuse::start() {
    bomb_ = getComponent<FxBullet4>();
    fuse_ = getComponent<CapsuleCollider>();
}

void BombFuse::update() {
    if (grown_ || !bomb_ || !fuse_ || !bomb_->armed()) return;
    grown_ = true;
    CapsuleCollider& fuse = *fuse_;
    const float radius = fuse.radius() + kArmedReach;
    fuse.setRadius(radius);
    // Height grows by 0.24, half of it at each end; raising the centre by 0.12 then puts all of it
    // on top.
    fuse.setHeight(fuse.height() + 2 * kArmedReach);
    fuse.setCenter(fuse.center() + glm::vec3(0, kArmedReach, 0));  // its foot stays where it was
}

} // namespace ta
