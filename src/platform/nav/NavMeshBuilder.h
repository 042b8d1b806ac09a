// Builds a navigation mesh with Recast from boxes: walkable ground (the tops of its boxes are
// walked on) and obstacles (solid, their tops never walkable). Used by NavMeshSurface; the
// boxes are in world space.
#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace ta {

class NavMeshData;

struct NavBox {
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

struct NavMeshSource {
    std::vector<NavBox> walkable;
    std::vector<NavBox> obstacles;
};

struct NavMeshBuildSettings {
    float agentRadius = 1.0f;   // the mesh keeps this far from obstacles and edges
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;    // steps up to this high are walked over
    float maxSlope = 45.0f;     // degrees
    float cellSize = 0.25f;     // horizontal resolution
    float cellHeight = 0.1f;
};

class NavMeshBuilder {
public:
    // Null (with a warning) when there is no walkable ground or nothing walkable is left.
    static std::shared_ptr<NavMeshData> build(const NavMeshSource& source, const NavMeshBuildSettings& settings = {});
    // Recast's part of the build: the packed Detour tile that NavMeshData::fromTile opens, or empty
    // (with a warning) in the cases where build gives null.
    static std::vector<unsigned char> buildTile(const NavMeshSource& source, const NavMeshBuildSettings& settings = {});
};

} // namespace ta
