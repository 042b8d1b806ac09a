/*
 * Casts a fresh ray along the object's forward axis in every frame the beam lives, and uses the
 * result twice: hit() gets the struck object, and the drawn line gets its far end. The damage is
 * fixed in start(), while checkFire carries over from frame to frame and is handed to the shield
 * code with each tank hit.
 */
#include "projectiles/FxBullet3.h"

#include "platform/Engine.h"
#include "platform/effects/LineRenderer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "projectiles/BeamLine.h"
#include "projectiles/BlastRules.h"
#include "projectiles/BulletDamage.h"
#include "projectiles/LightningBolt.h"
#include "projectiles/ShieldRules.h"
#include "projectiles/ShotBy.h"
#include "state/GeneralScript.h"
#include "state/Tags.h"

namespace ta {

void FxBullet3::start() {
    BulletDamage::loadProgress(game);
    m_MaxDamage = BulletDamage::forShooter({isPlayer, idTank, bossBullet}, GeneralScript::mode(),
                                           GeneralScript::numSelectedLevel, kBaseDamage, game);
    // The beam writes world points: from its muzzle to what it hits.
    BeamLine::link(gameObject(), gunLine, true);
}

void FxBullet3::update() {
    time += static_cast<float>(engine().time().deltaTime);
    // The beam goes at the end of this frame; this frame's ray still counts.
    if (time > kLifeSeconds && !gameObject().destroyPending()) engine().destroy(&gameObject());

    // Read again each frame, because the beam moves with whatever it is attached to.
    const glm::vec3 origin = transform().position();
    const glm::vec3 ahead = transform().forward();
    if (gunLine) gunLine->setPosition(0, origin);

    // Trigger colliders are ignored, so an armed bomb does not stop the beam; a solid one can.
    const std::optional<RaycastHit> found = Physics::raycast(origin, ahead, maxDistance, Physics::kDefaultRaycastLayers,
                                                                QueryTriggers::Ignore, ShotBy::notShooter(gameObject()));
    Collider* collider = found ? found->collider.get() : nullptr;
    if (!collider) {
        // Nothing in reach: the beam shows its full length.
        if (gunLine) gunLine->setPosition(1, origin + ahead * maxDistance);
        return;
    }
    const glm::vec3 point = found->point;
    Rigidbody* body = found->rigidbody.get();
    // The body's object is preferred because a collider may sit on a child, and hit() judges by
    // the tag of the object it receives.
    hit(body ? body->gameObject() : collider->gameObject());

    if (gunLine) gunLine->setPosition(1, point);
    if (auto* bolt = getComponent<LightningBolt>()) bolt->setEndPoint(point);
}

void FxBullet3::hit(GameObject& target) {
    // This branch does not look at checkFire, so one beam can clear a piece and, on a later frame,
    // reach and clear the one behind it.
    if (target.compareTag(Tags::kBrokenTerrain)) {
        engine().destroy(&target);
    } else {
        ShieldRules::beamHitObject(target, m_MaxDamage, &transform(), checkFire);
    }
}

} // namespace ta
