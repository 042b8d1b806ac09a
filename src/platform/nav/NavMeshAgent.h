// A navigation agent: plans paths on the current mesh from its simulated position
// (nextPosition). With updatePosition on it walks a destination's path and moves its
// transform; with both switches off it only plans and follows wherever game code puts it.
#pragma once
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/nav/NavMesh.h"

namespace ta {

class NavMeshData;

class NavMeshAgent : public Component {
public:
    float radius = 0.5f;
    float height = 2.0f;
    float speed = 3.5f;
    float angularSpeed = 120.0f;  // degrees per second, for updateRotation
    float stoppingDistance = 0.0f;
    std::uint32_t areaMask = NavMesh::kAllAreas;
    bool updatePosition = true;
    bool updateRotation = true;

    // Places the agent on the mesh near `position` (and the transform with it when
    // updatePosition is on); false when nothing of the mesh is near.
    bool warp(const glm::vec3& position);
    // How many warps have placed the agent: whoever plans paths for it sees that it was moved.
    unsigned warpCount() const { return warps_; }
    // Corners from the agent's position to `target`; none when the target is off the mesh or cannot be reached.
    NavMeshPath calculatePath(const glm::vec3& target);
    bool setDestination(const glm::vec3& target);
    void resetPath();
    bool hasPath() const { return !path_.empty(); }

    glm::vec3 nextPosition() const { return position_; }
    // Moves the simulated position towards `position` along the mesh surface.
    void setNextPosition(const glm::vec3& position);
    bool isOnNavMesh();

    void onEnable() override;
    void update() override;

private:
    glm::vec3 snapExtents() const;
    bool ensureOnMesh();
    void followPath(float dt);

    std::shared_ptr<NavMeshData> mesh_;
    unsigned int polygon_ = 0;
    glm::vec3 position_{0.0f};
    std::vector<glm::vec3> path_;
    size_t nextCorner_ = 0;
    bool warnedOffMesh_ = false;
    unsigned warps_ = 0;
};

} // namespace ta
