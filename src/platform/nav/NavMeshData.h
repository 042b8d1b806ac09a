// A built navigation mesh on Detour with its query object: nearest points, paths, moves.
// Polygons carry area 0 ("walkable"), whose bit in an area mask is 1.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

class dtNavMesh;
class dtNavMeshQuery;

namespace ta {

class NavMeshData {
public:
    using PolyRef = unsigned int;  // Detour's 32-bit polygon reference
    struct Point {
        glm::vec3 position;
        PolyRef polygon;
    };

    NavMeshData(dtNavMesh* mesh, dtNavMeshQuery* query);  // takes ownership of both
    // Opens a packed Detour tile (NavMeshBuilder::buildTile) with a query object of its own; null
    // when Detour refuses the bytes.
    static std::shared_ptr<NavMeshData> fromTile(const std::vector<unsigned char>& tile);
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    // The nearest point on the mesh inside the box of `halfExtents` around `point`.
    std::optional<Point> nearest(const glm::vec3& point, const glm::vec3& halfExtents, std::uint32_t areaMask) const;
    // Corners of the straight path from start to end, both snapped within `halfExtents`;
    // empty when either end is off the mesh or the end cannot be reached.
    std::vector<glm::vec3> corners(const glm::vec3& start, const glm::vec3& end, const glm::vec3& halfExtents,
                                   std::uint32_t areaMask) const;
    // Slides from `from` towards `to` along the surface, stopping at walls.
    Point moveAlongSurface(const Point& from, const glm::vec3& to, std::uint32_t areaMask) const;
    bool isValid(PolyRef polygon) const;
    int polygonCount() const;

    dtNavMesh& detourMesh() { return *mesh_; }
    dtNavMeshQuery& detourQuery() { return *query_; }

    static constexpr int kMaxPathPolygons = 512;
    static constexpr int kMaxCorners = 256;

private:
    dtNavMesh* mesh_;
    dtNavMeshQuery* query_;
};

} // namespace ta
