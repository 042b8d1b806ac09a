/*
 * Turns boxes of walkable ground and obstacles into one packed Detour tile, which build() loads as
 * a NavMeshData. Boxes become triangles, which Recast voxelises, filters, shrinks by the agent
 * radius, splits into regions and traces into polygons. Each stage reads the result of the one
 * before, so their order is fixed. An unusable input or a failed stage ends in an empty tile, and
 * build() then returns null.
 */
#include "platform/nav/NavMeshBuilder.h"

#include <algorithm>
#include <cmath>

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "platform/Log.h"
#include "platform/nav/NavMeshData.h"

namespace ta {

namespace {
constexpr int kMaxGridCells = 1024;        // per side; coarser cells beyond this
constexpr int kMaxVertsPerPolygon = 6;
constexpr float kMaxEdgeLength = 12.0f;    // world units
// In cells, not world units: how far a simplified outline may stray from the traced one.
constexpr float kMaxSimplificationError = 1.3f;
// A side length: it is squared where used, so regions under 64 cells go. The merge size below
// works the same way and gives 400.
constexpr int kMinRegionCells = 8;         // smaller islands are dropped
constexpr int kMergeRegionCells = 20;
constexpr float kDetailSampleCells = 6.0f;
constexpr unsigned char kWalkableArea = 0;  // Detour area id; its mask bit is 1

// Recast objects freed on every path out of the build.
template <class T, void (*Free)(T*)>
struct Owned {
    T* p;
    explicit Owned(T* ptr) : p(ptr) {}
    ~Owned() { Free(p); }
    // A copy would free the same Recast object twice.
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    T& operator*() const { return *p; }
    T* operator->() const { return p; }
};

struct TriangleSoup {
    std::vector<float> verts;
    std::vector<int> tris;
};

// Boxes that fail are left out without a warning. A size of zero on one axis is enough, so flat
// ground needs some thickness.
bool usable(const NavBox& b) {
    const auto finite = [](const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
    return finite(b.center) && finite(b.size) && b.size.x > 0 && b.size.y > 0 && b.size.z > 0 &&
           std::isfinite(b.rotation.w);
}

void appendBox(const NavBox& b, TriangleSoup& soup) {
    // Indices count from the soup's first vertex. The second box starts at 8, so its top triangle
    // {2, 6, 7} is stored as {10, 14, 15}.
    const int base = static_cast<int>(soup.verts.size() / 3);
    const glm::vec3 h = b.size * 0.5f;
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i pick the positive side of x, y and z: corner 6 is (-x, +y, +z).
        // kFaces relies on this numbering.
        const glm::vec3 corner((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
        const glm::vec3 p = b.center + b.rotation * corner;
        soup.verts.insert(soup.verts.end(), {p.x, p.y, p.z});
    }
    // Counter-clockwise seen from outside, so that upward faces have upward normals in Recast.
    static const int kFaces[12][3] = {{2, 6, 7}, {2, 7, 3},   // top (+y)
                                      {0, 1, 5}, {0, 5, 4},   // bottom
                                      {0, 2, 3}, {0, 3, 1},   // -z
                                      {4, 5, 7}, {4, 7, 6},   // +z
                                      {0, 4, 6}, {0, 6, 2},   // -x
                                      {1, 3, 7}, {1, 7, 5}};  // +x
    for (const auto& f : kFaces) soup.tris.insert(soup.tris.end(), {base + f[0], base + f[1], base + f[2]});
}
} // namespace

std::shared_ptr<NavMeshData> NavMeshBuilder::build(const NavMeshSource& source, const NavMeshBuildSettings& settings) {
    const std::vector<unsigned char> tile = buildTile(source, settings);
    return tile.empty() ? nullptr : NavMeshData::fromTile(tile);
}

std::vector<unsigned char> NavMeshBuilder::buildTile(const NavMeshSource& source, const NavMeshBuildSettings& s) {
    // Walkable boxes go in first: Recast merges spans in order, and an obstacle laid over the
    // ground must win the merged span's area.
    TriangleSoup walkable, obstacles;
    for (const NavBox& b : source.walkable)
        if (usable(b)) appendBox(b, walkable);
    for (const NavBox& b : source.obstacles)
        if (usable(b)) appendBox(b, obstacles);
    if (walkable.tris.empty()) {
        Log::warn("nav", "no walkable ground: no navigation mesh built");
        return {};
    }
    // The cell sizes are divisors below, and the negated tests refuse NaN as well.
    if (!(s.cellSize > 0) || !(s.cellHeight > 0) || !(s.agentHeight > 0) || !(s.agentRadius >= 0)) {
        Log::warn("nav", "navigation build settings are not usable: no navigation mesh built");
        return {};
    }
    // Recast's own logging and timers are off, so a Recast stage that fails below returns without
    // a message.
    rcContext ctx(false);
    float bmin[3], bmax[3];
    // Only the ground sets the bounds; Recast clips obstacle parts that reach outside them.
    rcCalcBounds(walkable.verts.data(), static_cast<int>(walkable.verts.size() / 3), bmin, bmax);
    bmax[1] += s.agentHeight;  // room above the highest ground for the agent
    float cs = s.cellSize;
    int w = 0, h = 0;
    rcCalcGridSize(bmin, bmax, cs, &w, &h);
    // w and h are the cell counts along x and z. Ground 600 units long at cell size 0.25 needs
    // 2400 cells, then 1200 at 0.5, and is built at 1.0 with 600.
    while (w > kMaxGridCells || h > kMaxGridCells) {
        cs *= 2.0f;
        rcCalcGridSize(bmin, bmax, cs, &w, &h);
    }
    if (cs != s.cellSize) Log::warn("nav", "arena too large for cell size {}; built with {}", s.cellSize, cs);
    const float ch = s.cellHeight;
    // Recast wants whole cells, rounded against the agent: height and radius up, climb down. A
    // height of 2, climb of 0.5 and radius of 0.5 with cells of 0.3 give 7, 1 and 2. The radius
    // uses cs, which may be coarser than the setting.
    const int walkableHeight = static_cast<int>(std::ceil(s.agentHeight / ch));
    const int walkableClimb = static_cast<int>(std::floor(s.agentClimb / ch));
    const int walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cs));

    Owned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    if (!rcCreateHeightfield(&ctx, *solid, w, h, bmin, bmax, cs, ch)) return {};
    // Starts as unwalkable because the marking call only sets triangles within maxSlope (degrees)
    // and leaves the others as they are.
    std::vector<unsigned char> areas(walkable.tris.size() / 3, RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, s.maxSlope, walkable.verts.data(), static_cast<int>(walkable.verts.size() / 3),
                            walkable.tris.data(), static_cast<int>(areas.size()), areas.data());
    if (!rcRasterizeTriangles(&ctx, walkable.verts.data(), static_cast<int>(walkable.verts.size() / 3),
                              walkable.tris.data(), areas.data(), static_cast<int>(areas.size()), *solid, walkableClimb))
        return {};
    if (!obstacles.tris.empty()) {
        std::vector<unsigned char> none(obstacles.tris.size() / 3, RC_NULL_AREA);  // tops included
        if (!rcRasterizeTriangles(&ctx, obstacles.verts.data(), static_cast<int>(obstacles.verts.size() / 3),
                                  obstacles.tris.data(), none.data(), static_cast<int>(none.size()), *solid, walkableClimb))
            return {};
    }
    // These filters only clear the walkable mark: first on spans beside a drop higher than the
    // climb, then on spans with too little headroom. The spans stay solid.
    rcFilterLedgeSpans(&ctx, walkableHeight, walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, walkableHeight, *solid);

    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!rcBuildCompactHeightfield(&ctx, walkableHeight, walkableClimb, *solid, *chf)) return {};
    // Shrinks the walkable area by the agent radius, so that a path for the agent's centre keeps
    // its body off walls. It comes before the distance field, which must measure the shrunken
    // area.
    if (!rcErodeWalkableArea(&ctx, walkableRadius, *chf)) return {};
    if (!rcBuildDistanceField(&ctx, *chf)) return {};
    if (!rcBuildRegions(&ctx, *chf, 0, kMinRegionCells * kMinRegionCells, kMergeRegionCells * kMergeRegionCells))
        return {};
    Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    // The edge limit is passed in cells: 12 units at a cell size of 0.5 are 24.
    if (!rcBuildContours(&ctx, *chf, kMaxSimplificationError, static_cast<int>(kMaxEdgeLength / cs), *contours))
        return {};
    Owned<rcPolyMesh, rcFreePolyMesh> poly(rcAllocPolyMesh());
    if (!rcBuildPolyMesh(&ctx, *contours, kMaxVertsPerPolygon, *poly)) return {};
    // Erosion and the region limit can leave nothing even when ground was given, so this is
    // checked before packing.
    if (poly->npolys == 0) {
        Log::warn("nav", "nothing walkable is left after the obstacles: no navigation mesh built");
        return {};
    }
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
    // Sample spacing and height error are in world units here, hence the factor cs.
    if (!rcBuildPolyMeshDetail(&ctx, *poly, *chf, cs * kDetailSampleCells, ch, *detail)) return {};

    for (int i = 0; i < poly->npolys; ++i) {
        // RC_WALKABLE_AREA is 63, too large for the shift below. Area 0 gives flag 1, the bit
        // NavMesh::kWalkableAreaMask tests. This must follow the last Recast stage, since Recast
        // reads 0 as unwalkable.
        if (poly->areas[i] == RC_WALKABLE_AREA) poly->areas[i] = kWalkableArea;
        poly->flags[i] = static_cast<unsigned short>(1u << poly->areas[i]);
    }
    // Zeroed, so fields not set here, such as off-mesh connections and the tile's grid position,
    // are empty or 0.
    dtNavMeshCreateParams params{};
    params.verts = poly->verts;
    params.vertCount = poly->nverts;
    params.polys = poly->polys;
    params.polyAreas = poly->areas;
    params.polyFlags = poly->flags;
    params.polyCount = poly->npolys;
    params.nvp = poly->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour takes the agent's sizes in world units, so these are the settings and not the cell
    // counts used above.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    rcVcopy(params.bmin, poly->bmin);
    rcVcopy(params.bmax, poly->bmax);
    params.cs = cs;
    params.ch = ch;
    // The tree lets Detour find polygons near a point without testing each one in the tile.
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        Log::warn("nav", "Detour could not pack the navigation mesh");
        return {};
    }
    // Detour allocated the buffer, so it is copied and then released with dtFree(), not delete.
    std::vector<unsigned char> tile(data, data + dataSize);
    dtFree(data);
    return tile;
}

} // namespace ta
