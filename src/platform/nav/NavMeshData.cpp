/*
 * Wraps one Detour mesh and the query object bound to it, and answers questions about points,
 * paths and moves. fromTile leads from packed bytes to a live object; after that nearest turns a
 * free point into a position with its polygon, the form that corners and moveAlongSurface work
 * from. The query object keeps search state of its own, so even the const methods must not run on
 * two threads at once for the same object.
 */
#include "platform/nav/NavMeshData.h"

#include <cstring>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "platform/Log.h"

namespace ta {

namespace {
// Size of Detour's node pool for one search. A search that uses it up gives only a partial path,
// which corners treats as unreachable.
constexpr int kQueryNodes = 2048;

// Areas 0 to 15 can be selected, since Detour's flags have 16 bits: mask 5 admits areas 0 and 2,
// and mask 0 admits nothing.
dtQueryFilter filterFor(std::uint32_t areaMask) {
    dtQueryFilter filter;
    // Polygons carry 1 << area as their flags, so an area mask is an include mask.
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xFFFFu));
    filter.setExcludeFlags(0);
    return filter;
}
} // namespace

NavMeshData::NavMeshData(dtNavMesh* mesh, dtNavMeshQuery* query) : mesh_(mesh), query_(query) {}

std::shared_ptr<NavMeshData> NavMeshData::fromTile(const std::vector<unsigned char>& tile) {
    if (tile.empty()) return nullptr;
    // Detour owns and frees the tile's memory, so it gets a copy from its own allocator.
    auto* data = static_cast<unsigned char*>(dtAlloc(tile.size(), DT_ALLOC_PERM));
    if (!data) return nullptr;
    std::memcpy(data, tile.data(), tile.size());
    dtNavMesh* mesh = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA a successful init hands data to the mesh, so the later failure path
    // frees the mesh and not data.
    if (!mesh || dtStatusFailed(mesh->init(data, static_cast<int>(tile.size()), DT_TILE_FREE_DATA))) {
        dtFree(data);  // a failed init never takes the tile
        dtFreeNavMesh(mesh);
        Log::warn("nav", "Detour refused a navigation tile of {} bytes", tile.size());
        return nullptr;
    }
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    if (!query || dtStatusFailed(query->init(mesh, kQueryNodes))) {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
        return nullptr;
    }
    return std::make_shared<NavMeshData>(mesh, query);
}

NavMeshData::~NavMeshData() {
    // The query points into the mesh, so it goes first.
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

std::optional<NavMeshData::Point> NavMeshData::nearest(const glm::vec3& point, const glm::vec3& halfExtents,
                                                       std::uint32_t areaMask) const {
    const dtQueryFilter filter = filterFor(areaMask);
    PolyRef ref = 0;
    glm::vec3 found(0.0f);
    const dtStatus status = query_->findNearestPoly(&point.x, &halfExtents.x, &filter, &ref, &found.x);
    // Detour reports success with a zero reference when it finds no polygon.
    if (dtStatusFailed(status) || ref == 0) return std::nullopt;
    // Detour picks among polygons overlapping the box; their nearest point may lie outside it.
    const glm::vec3 offset = glm::abs(found - point);
    // With half extents of 1 and a nearest point 1.5 away along x, the answer is none.
    if (offset.x > halfExtents.x || offset.y > halfExtents.y || offset.z > halfExtents.z) return std::nullopt;
    return Point{found, ref};
}

std::vector<glm::vec3> NavMeshData::corners(const glm::vec3& start, const glm::vec3& end, const glm::vec3& halfExtents,
                                            std::uint32_t areaMask) const {
    const auto from = nearest(start, halfExtents, areaMask);
    const auto to = nearest(end, halfExtents, areaMask);
    if (!from || !to) return {};
    const dtQueryFilter filter = filterFor(areaMask);
    PolyRef polys[kMaxPathPolygons];
    int polyCount = 0;
    dtStatus status = query_->findPath(from->polygon, to->polygon, &from->position.x, &to->position.x, &filter, polys,
                                       &polyCount, kMaxPathPolygons);
    // A partial path ends somewhere else: the target is unreachable.
    if (dtStatusFailed(status) || polyCount == 0 || polys[polyCount - 1] != to->polygon) return {};
    // Three floats a corner. Detour fills at most 256 corners and still reports success, so a
    // longer path comes back cut off.
    float straight[kMaxCorners * 3];
    int cornerCount = 0;
    status = query_->findStraightPath(&from->position.x, &to->position.x, polys, polyCount, straight, nullptr, nullptr,
                                      &cornerCount, kMaxCorners);
    if (dtStatusFailed(status)) return {};
    std::vector<glm::vec3> out;
    out.reserve(static_cast<size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i) out.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
    return out;
}

NavMeshData::Point NavMeshData::moveAlongSurface(const Point& from, const glm::vec3& to, std::uint32_t areaMask) const {
    constexpr int kMaxVisited = 16;
    const dtQueryFilter filter = filterFor(areaMask);
    glm::vec3 result = from.position;
    PolyRef visited[kMaxVisited];
    int visitedCount = 0;
    const dtStatus status =
        query_->moveAlongSurface(from.polygon, &from.position.x, &to.x, &filter, &result.x, visited, &visitedCount, kMaxVisited);
    // When the start polygon is not valid in this mesh Detour fails, and the caller gets its own
    // point back unchanged.
    if (dtStatusFailed(status) || visitedCount == 0) return from;
    // The visited polygons run from the start to where the move ended, so the last is the new one,
    // given a move through at most 16.
    Point out{result, visited[visitedCount - 1]};
    // moveAlongSurface keeps the start height: put the point back on the polygon's surface.
    float h = 0.0f;
    if (dtStatusSucceed(query_->getPolyHeight(out.polygon, &out.position.x, &h))) out.position.y = h;
    return out;
}

bool NavMeshData::isValid(PolyRef polygon) const { return polygon != 0 && mesh_->isValidPolyRef(polygon); }

int NavMeshData::polygonCount() const {
    int count = 0;
    const dtNavMesh& mesh = *mesh_;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        if (tile && tile->header) count += tile->header->polyCount;
    }
    return count;
}

} // namespace ta
