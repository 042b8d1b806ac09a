#include "projectiles/LaserBulletScript.h"

#include <algorithm>

#include "combat/HitTarget.h"
#include "platform/Engine.h"
#include "platform/effects/LineRenderer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "projectiles/BeamLine.h"
#include "projectiles/BlastRules.h"
#include "projectiles/ShotBy.h"
#include "state/Tags.h"

namespace ta {

namespace {
constexpr int kEndPoint = 1;
}

glm::vec3 LaserBulletScript::drawnEnd(float hitZ, int lengthLaser) {
    if (hitZ >= 0) return {0, 0, hitZ};
    return {0, 0, std::min(-hitZ, static_cast<float>(lengthLaser))};
}

void LaserBulletScript::onEnable() {
    // Each activation is a fresh beam with its one hit still to deal.
    m_MaxDamage = kDamage;
    checkFire = false;
}

void LaserBulletScript::start() {
    // Its points are in its own space: (0, 0, depth) runs straight out of the muzzle.
    BeamLine::link(gameObject(), gunLine, false);
}

void LaserBulletScript::update() {
    time += static_cast<float>(engine().time().deltaTime);
    // The beam goes at the end of this frame; this frame's ray still counts.
    if (time > kLifeSeconds) {
        time = 0;
        if (!gameObject().destroyPending()) engine().destroy(&gameObject());
    }
    if (gunLine) gunLine->setPosition(kEndPoint, {0, 0, static_cast<float>(lengthLaser)});

    const std::optional<RaycastHit> found = Physics::raycast(transform().position(), transform().forward(), maxDistance,
                                                                Physics::kDefaultRaycastLayers, QueryTriggers::Ignore,
                                                                ShotBy::notShooter(gameObject()));
    Collider* collider = found ? found->collider.get() : nullptr;
    if (!collider) return;
    Rigidbody* body = found->rigidbody.get();
    hit(body ? body->gameObject() : collider->gameObject());

    vtHitPoint1 = drawnEnd(found->point.z, lengthLaser);
    if (gunLine) gunLine->setPosition(kEndPoint, vtHitPoint1);
}

void LaserBulletScript::hit(GameObject& target) {
    if (checkFire) return;
    ShotBy::noteStrike(&transform(), target);
    if (!target.compareTag(Tags::kPlayer) && !BlastRules::isTemplateCompetitor(target.tag())) return;
    // No shield is consulted: this beam always lands its damage.
    if (HitTarget* health = target.getComponent<HitTarget>()) {
        health->takeHit(m_MaxDamage, &transform());
        checkFire = true;
    }
}

} // namespace ta
