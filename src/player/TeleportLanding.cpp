#include "player/TeleportLanding.h"

#include "platform/Engine.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Rigidbody.h"

namespace ta {

void TeleportLanding::land(Transform& tank, const glm::vec3& point) {
    GameObject& object = tank.gameObject();
    if (object.destroyPending() || !object.activeInHierarchy()) return;
    tank.setPosition(point);
    if (auto* agent = object.getComponent<NavMeshAgent>()) agent->warp(point);
    Rigidbody* body = object.getComponent<Rigidbody>();
    if (!body || body->isKinematic()) return;
    TeleportLanding* after = object.addComponent<TeleportLanding>();
    after->landing = point;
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
