/*
 * Answers nearest-point and path queries on the mesh that the engine's NavMeshRegistry holds as
 * current. Each query checks its input, fetches the mesh through current() and hands the search to
 * NavMeshData. No engine, registry or mesh is a normal state that gives an empty result without a
 * warning; bad input gives one with a warning.
 */
#include "platform/nav/NavMesh.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavMeshRegistry.h"

namespace ta {

namespace {
// Ends of a path may lie this far from the mesh (across, and up or down) and still snap onto it.
constexpr glm::vec3 kPathSnapExtents(2.0f, 2.0f, 2.0f);
// An infinite maxDistance passes the check in samplePosition() and is cut to this.
constexpr float kMaxSampleDistance = 1000.0f;

bool finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
} // namespace

std::shared_ptr<NavMeshData> NavMesh::current() {
    if (!Engine::hasCurrent()) return nullptr;
    const auto* registry = Engine::current().findService<NavMeshRegistry>();
    return registry ? registry->current() : nullptr;
}

std::optional<NavMeshHit> NavMesh::samplePosition(const glm::vec3& point, float maxDistance, std::uint32_t areaMask) {
    if (!finite(point) || !(maxDistance > 0.0f) || std::isnan(maxDistance)) {
        Log::warn("nav", "samplePosition needs a finite point and a positive distance (distance {})", maxDistance);
        return std::nullopt;
    }
    // The shared pointer keeps the mesh alive for the whole query, even if the registry moves on
    // to another.
    const std::shared_ptr<NavMeshData> mesh = current();
    if (!mesh) return std::nullopt;
    maxDistance = std::min(maxDistance, kMaxSampleDistance);
    const auto found = mesh->nearest(point, glm::vec3(maxDistance), areaMask);
    if (!found) return std::nullopt;
    const float distance = glm::length(found->position - point);
    // The search box reaches into its corners; the distance is measured as a sphere.
    if (distance > maxDistance) return std::nullopt;
    return NavMeshHit{found->position, distance, kWalkableAreaMask};
}

NavMeshPath NavMesh::calculatePath(const glm::vec3& source, const glm::vec3& target, std::uint32_t areaMask) {
    NavMeshPath path;
    if (!finite(source) || !finite(target)) {
        Log::warn("nav", "calculatePath needs finite points");
        return path;
    }
    const std::shared_ptr<NavMeshData> mesh = current();
    if (!mesh) return path;
    path.corners = mesh->corners(source, target, kPathSnapExtents, areaMask);
    // The status starts as Invalid, so it is Complete exactly when there are corners.
    if (!path.corners.empty()) path.status = NavMeshPathStatus::Complete;
    return path;
}

} // namespace ta
