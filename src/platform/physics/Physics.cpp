/*
 * Forwards static queries to the physics world of the current engine, so callers need no reference
 * to either. With no engine running, a query logs a warning and returns an empty result, which a
 * caller cannot tell from finding nothing.
 */
#include "platform/physics/Physics.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/physics/PhysicsWorld.h"

namespace ta {

std::vector<Collider*> Physics::overlapSphere(const glm::vec3& centre, float radius, std::uint32_t layerMask,
                                              QueryTriggers triggers, const ColliderFilter& only) {
    if (!Engine::hasCurrent()) {
        Log::warn("physics", "overlapSphere outside a running engine");
        return {};
    }
    return Engine::current().service<PhysicsWorld>().overlapSphere(centre, radius, layerMask, triggers, only);
}

std::optional<RaycastHit> Physics::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                           std::uint32_t layerMask, QueryTriggers triggers, const ColliderFilter& only) {
    // Must come before Engine::current(), which is only asked for once an engine is known to
    // exist.
    if (!Engine::hasCurrent()) {
        Log::warn("physics", "raycast outside a running engine");
        return std::nullopt;
    }
    return Engine::current().service<PhysicsWorld>().raycast(origin, direction, maxDistance, layerMask, triggers, only);
}

} // namespace ta
