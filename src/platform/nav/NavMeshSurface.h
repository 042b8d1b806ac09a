// The navigation mesh of an arena. Put it on the arena's root: when the arena is created it
// builds from the colliders below the root and from boxes added in code, then serves the
// NavMesh queries and the agents while it is enabled.
//
// How arena data declares its ground and obstacles:
// - a collider on an object with a NavMeshModifier (or below one) counts as the modifier says:
//   NavArea::Walkable ground, NavArea::Obstacle, or NavArea::Ignore;
// - any other static, solid collider counts as `defaultArea` (an obstacle unless changed);
// - triggers and colliders that move with a Rigidbody (tanks, shells) never count;
// - addWalkableBox/addObstacleBox add world-space boxes that have no collider.
// Obstacle tops are never walkable. Spheres and capsules count as their bounding boxes.
#pragma once
#include <memory>

#include "platform/Component.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshModifier.h"

namespace ta {

class NavMeshData;

class NavMeshSurface : public Component {
public:
    NavMeshBuildSettings settings;
    NavArea defaultArea = NavArea::Obstacle;

    void addWalkableBox(const NavBox& box) { extra_.walkable.push_back(box); }
    void addObstacleBox(const NavBox& box) { extra_.obstacles.push_back(box); }

    // Builds now from the current colliders and boxes, or takes the mesh of the same geometry
    // from NavMeshCache; false (with a warning) on an empty arena.
    bool build();
    NavMeshSource collectSources() const;
    const std::shared_ptr<NavMeshData>& data() const { return data_; }

    void awake() override;
    // An arena root made outside engine.build() wakes before its children exist: try once more.
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    NavMeshSource extra_;
    std::shared_ptr<NavMeshData> data_;
    bool registered_ = false;
};

} // namespace ta
