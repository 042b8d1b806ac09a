// Navigation queries on the current arena's mesh (the most recently enabled NavMeshSurface).
// Area masks: bit 0 (mask 1) is the walkable area, the only area our meshes have.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace ta {

class NavMeshData;

struct NavMeshHit {
    glm::vec3 position{0.0f};
    float distance = 0.0f;
    std::uint32_t mask = 0;  // the area bit of the polygon found
};

enum class NavMeshPathStatus { Complete, Invalid };

struct NavMeshPath {
    std::vector<glm::vec3> corners;  // from the start point to the end point, in path order
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;
};

class NavMesh {
public:
    static constexpr std::uint32_t kWalkableAreaMask = 1;
    static constexpr std::uint32_t kAllAreas = 0xFFFFFFFFu;

    // The nearest point of the mesh within maxDistance of `point`, or nothing (a bad point or
    // distance also gives nothing, with a warning).
    static std::optional<NavMeshHit> samplePosition(const glm::vec3& point, float maxDistance, std::uint32_t areaMask);
    // Corners from source to target; no corners when either is off the mesh or unreachable.
    static NavMeshPath calculatePath(const glm::vec3& source, const glm::vec3& target,
                                     std::uint32_t areaMask = kAllAreas);
    // The mesh queries run on, or null before any arena has built one.
    static std::shared_ptr<NavMeshData> current();
};

} // namespace ta
