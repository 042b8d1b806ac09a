/*
 * Each frame casts a ray from the turret's centre out through its muzzle, moves endLaser to where
 * it ends and stretches the beam's line from the muzzle to there.
 */
#include "maps/LaserTurret.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/effects/LineRenderer.h"

namespace ta {

void LaserTurret::update() {
    if (!startRaycastPoint || !endLaser) return;
    const glm::vec3 muzzle = startRaycastPoint->position();
    const glm::vec3 out = muzzle - transform().position();
    if (glm::length(out) < 1e-6f) return;  // a muzzle on the turret itself points nowhere
    ray = {muzzle, glm::normalize(out)};
    hit = Physics::raycast(ray.origin, ray.direction, maxLaserDistance);
    // A miss is measured from the turret's centre, not the muzzle; a hit may lie farther out, up
    // to maxLaserDistance.
    endLaser->setPosition(hit ? hit->point : transform().position() + ray.direction * kMissLength);
    if (!laserbeam) return;
    // Both ends are world positions, so the line must not apply its own transform.
    laserbeam->setUseWorldSpace(true);
    laserbeam->setPositionCount(2);
    laserbeam->setPosition(0, muzzle);
    laserbeam->setPosition(1, endLaser->position());
}

} // namespace ta
