// Triangle meshes of the primitive shapes, generated in code (the game ships no model files).
// Each fits a unit cube centred on the origin: box 1 x 1 x 1; sphere of diameter 1; cylinder,
// capsule and cone of diameter 1 and height 1 along +Y (the cone's tip at +0.5); plane 1 x 1 on
// XZ facing +Y. The capsule's caps are half-ellipsoids a quarter high, so that a capsule
// stretched along Y keeps round ends. Triangles wind counter-clockwise seen from outside.
#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace ta {

struct MeshVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;  // three per triangle

    size_t triangleCount() const { return indices.size() / 3; }
    // Smallest and largest corner of the vertex positions.
    glm::vec3 boundsMin() const;
    glm::vec3 boundsMax() const;
};

class PrimitiveMesh {
public:
    static constexpr int kRoundSegments = 16;  // around the Y axis; a software rasteriser pays per triangle
    static constexpr int kSphereRings = 8;     // pole to pole

    static MeshData box();
    static MeshData plane();
    static MeshData sphere(int segments = kRoundSegments, int rings = kSphereRings);
    static MeshData cylinder(int segments = kRoundSegments);
    static MeshData capsule(int segments = kRoundSegments, int capRings = kSphereRings / 2);
    static MeshData cone(int segments = kRoundSegments);
    // A quad from (-0.5, -0.5) to (0.5, 0.5) on XY facing -Z (towards a camera looking along +Z).
    static MeshData quad();
};

} // namespace ta
