/*
 * Records the firing tank in a component on the shot and uses that record to keep the two apart.
 * mark stores the tank's root and makes the bodies ignore each other; notShooter and noteStrike
 * look the tank up through shooterOf. A shot without a record counts as fired by no one.
 */
#include "projectiles/ShotBy.h"

#include <vector>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace ta {

namespace {
std::uint64_t selfHitCount = 0;

// The root a collider moves with: its body's object, else its own.
const GameObject& ownerOf(const Collider& c) {
    const Rigidbody* body = c.attachedRigidbody();
    return body ? body->gameObject() : c.gameObject();
}
} // namespace

void ShotBy::mark(GameObject& shot, Transform* tank) {
    if (!tank) return;
    GameObject& root = tank->gameObject();
    ShotBy* by = shot.getComponent<ShotBy>();
    // A shot marked again keeps one component, which then names the newer tank.
    if (!by) by = shot.addComponent<ShotBy>();
    by->shooter = &root;
    Rigidbody* tankBody = root.getComponent<Rigidbody>();
    if (!tankBody) return;
    std::vector<Rigidbody*> bodies;
    // Inactive children are included, or a body switched on later would still collide with the
    // tank.
    shot.getComponentsInChildren<Rigidbody>(bodies, /*includeInactive=*/true);
    for (Rigidbody* b : bodies) b->ignoreCollisionsWith(tankBody);
}

void ShotBy::markLike(GameObject& shot, const GameObject& from) {
    if (GameObject* tank = shooterOf(from)) mark(shot, &tank->transform());
}

GameObject* ShotBy::shooterOf(const GameObject& shot) {
    const ShotBy* by = shot.getComponent<ShotBy>();
    return by ? by->shooter.get() : nullptr;
}

ColliderFilter ShotBy::notShooter(const GameObject& shot) {
    GameObject* tank = shooterOf(shot);
    if (!tank) return {};
    // The tank's address is only compared; nothing is read through it.
    return [tank](const Collider& c) { return &ownerOf(c) != tank; };
}

bool ShotBy::noteStrike(const Transform* shot, const GameObject& struck) {
    if (!shot) return false;
    GameObject* tank = shooterOf(shot->gameObject());
    if (!tank || tank != &struck) return false;
    ++selfHitCount;
    Log::warn("shells", "self-hit {}: \"{}\" struck \"{}\", the tank that fired it", selfHitCount,
              shot->gameObject().name(), struck.name());
    return true;
}

std::uint64_t ShotBy::selfHits() { return selfHitCount; }

} // namespace ta
