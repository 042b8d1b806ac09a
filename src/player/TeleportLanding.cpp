#include "player/TeleportLanding.h"

#include "ai/CompetitorMovement.h"
#include "platform/Engine.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Rigidbody.h"

namespace ta {

void TeleportLanding::land(Transform& tank, const glm::vec3& point) {
    GameObject& object = tank.gameObject();
    if (object.destroyPending() || !object.activeInHierarchy()) return;
    // A competitor lands on its navigation mesh, never inside an obstacle or off the arena; with
    // no mesh near it does not jump at all.
    if (auto* movement = object.getComponent<CompetitorMovement>()) {
        if (!movement->landAt(point)) return;
    } else {
        tank.setPosition(point);
        if (auto* agent = object.getComponent<NavMeshAgent>()) agent->warp(point);
    }
    Rigidbody* body = object.getComponent<Rigidbody>();
    if (!body || body->isKinematic()) return;
    TeleportLanding* after = object.addComponent<TeleportLanding>();
    after->landing = tank.position();
    after->body_ = body;
}

// Runs after the tank's movement in the step (it was added later), so its move wins.
void TeleportLanding::fixedUpdate() {
    if (done_) return;
    done_ = true;
    if (Rigidbody* body = body_.get()) body->movePosition(landing);
    engine().destroy(this);
}

} // namespace ta
