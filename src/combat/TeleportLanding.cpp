#include "combat/TeleportLanding.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Rigidbody.h"

namespace ta {

bool TeleportLanding::landOnMesh(Transform& tank, NavMeshAgent& agent, const glm::vec3& point) {
    const std::optional<NavMeshHit> hit = NavMesh::samplePosition(point, kLandingSearch, NavMesh::kWalkableAreaMask);
    if (!hit) {
        Log::warn("ai", "no navigation mesh near the landing point ({}, {}, {}); the tank stays", point.x, point.y,
                  point.z);
        return false;
    }
    tank.setPosition({hit->position.x, point.y, hit->position.z});
    agent.warp(hit->position);
    return true;
}

void TeleportLanding::land(Transform& tank, const glm::vec3& point) {
    GameObject& object = tank.gameObject();
    if (object.destroyPending() || !object.activeInHierarchy()) return;
    // A tank that walks a navigation mesh (a competitor) lands on it, never inside an obstacle or
    // off the arena; with no mesh near it does not jump at all. Its movement sees the warp.
    if (auto* agent = object.getComponent<NavMeshAgent>()) {
        if (!landOnMesh(tank, *agent, point)) return;
    } else {
        tank.setPosition(point);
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
