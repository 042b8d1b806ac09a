/*
 * Pushes the bodies around the shell before the base class deals its damage, and leaves them with
 * the higher drag.
 */
#include "player/Skill17.h"

#include "platform/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "player/PushedBody.h"

namespace ta {

void Skill17::beforeBlast(Collider&) {
    const glm::vec3 centre = transform().position();
    BlastRules::forEachBody(centre, m_ExplosionRadius, m_TankMask, [&](Collider&, Rigidbody& body) {
        if (&body.gameObject() == &gameObject()) return;  // not itself
        // This comes before the drag changes below, while the body does not yet carry this blast's
        // values.
        PushedBody::remember(body);
        body.setDrag(kPushDrag);
        body.setAngularDrag(kPushAngularDrag);
        body.addExplosionForce(kPushForce, centre, kPushRadius);
        body.setDrag(kBrakeDrag);
        body.setAngularDrag(kBrakeAngularDrag);
    });
}

} // namespace ta
