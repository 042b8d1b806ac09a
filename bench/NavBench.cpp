// Building an arena's navigation mesh, and path queries through our layer beside the same
// queries made straight on Detour.
#include <benchmark/benchmark.h>
#include <DetourNavMeshQuery.h>

#include "platform/Engine.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavMeshSurface.h"

namespace {

constexpr float kArenaHalf = 25.0f;
constexpr int kObstacles = 30;
constexpr int kQueries = 16;

// A 50 by 50 arena with 30 obstacles of mixed sizes, laid out on a jittered grid.
ta::NavMeshSource arenaSource() {
    ta::NavMeshSource source;
    // The slab is 1 high with its centre at -0.5, so its top, the walkable floor, lies at y = 0.
    source.walkable.push_back({{0, -0.5f, 0}, {2 * kArenaHalf, 1, 2 * kArenaHalf}});
    for (int i = 0; i < kObstacles; ++i) {
        // Six columns and five rows, with small shifts that break up the straight lanes. Obstacle
        // 7 is in column 1, row 1: x = 8 - 20 + 1.5 = -10.5 and z = 9 - 18 + 2 = -7.
        const float x = (i % 6) * 8.0f - 20.0f + (i % 3) * 1.5f;
        const float z = (i / 6) * 9.0f - 18.0f + (i % 2) * 2.0f;
        // Widths run from 1.5 to 4.5 and depths from 1.5 to 3.5. The height of 2 with a centre at
        // y = 1 stands each box on the floor.
        const glm::vec3 size(1.5f + (i % 4), 2.0f, 1.5f + ((i + 1) % 3));
        source.obstacles.push_back({{x, 1.0f, z}, size, glm::angleAxis(0.3f * static_cast<float>(i), glm::vec3(0, 1, 0))});
    }
    return source;
}

// Start and end points spread over the arena, the same for both query benchmarks.
std::vector<std::pair<glm::vec3, glm::vec3>> queryPoints() {
    std::vector<std::pair<glm::vec3, glm::vec3>> out;
    for (int i = 0; i < kQueries; ++i) {
        // t runs from 0 to 15/16, so the paths cross the arena at turning angles. Query 0 goes
        // from (-23, -23) to (23, 22) in x and z, query 8 from (-21.5, 0) to (22, 0).
        const float t = static_cast<float>(i) / kQueries;
        out.push_back({{-23.0f + 3.0f * t, 0, -23.0f + 46.0f * t}, {23.0f - 2.0f * t, 0, 22.0f - 44.0f * t}});
    }
    return out;
}

void BM_NavMeshBuild(benchmark::State& state) {
    const ta::NavMeshSource source = arenaSource();
    for (auto _ : state) benchmark::DoNotOptimize(ta::NavMeshBuilder::build(source));
}
BENCHMARK(BM_NavMeshBuild)->Unit(benchmark::kMillisecond);

void BM_NavPath(benchmark::State& state) {
    ta::Engine engine;
    engine.build([&] {
        auto* surface = engine.createObject("map1")->addComponent<ta::NavMeshSurface>();
        const ta::NavMeshSource source = arenaSource();
        for (const ta::NavBox& b : source.walkable) surface->addWalkableBox(b);
        for (const ta::NavBox& b : source.obstacles) surface->addObstacleBox(b);
    });
    const auto points = queryPoints();
    size_t corners = 0;
    for (auto _ : state) {
        for (const auto& [from, to] : points) {
            const ta::NavMeshPath path = ta::NavMesh::calculatePath(from, to, ta::NavMesh::kWalkableAreaMask);
            corners += path.corners.size();
        }
    }
    // Both query benchmarks report this figure over the same points, so a difference between them
    // shows that they did not find the same paths.
    state.counters["corners/query"] = static_cast<double>(corners) / static_cast<double>(state.iterations() * kQueries);
}
BENCHMARK(BM_NavPath);

void BM_NavPathRaw(benchmark::State& state) {
    const std::shared_ptr<ta::NavMeshData> mesh = ta::NavMeshBuilder::build(arenaSource());
    // The query is a reference obtained from the mesh, so the shared pointer is held until the end
    // of the function.
    dtNavMeshQuery& query = mesh->detourQuery();
    dtQueryFilter filter;
    filter.setIncludeFlags(1);
    // Half sizes of the search box: a polygon is looked for up to 2 units from the point along
    // each axis.
    const float extents[3] = {2, 2, 2};
    const auto points = queryPoints();
    dtPolyRef polys[ta::NavMeshData::kMaxPathPolygons];
    float straight[ta::NavMeshData::kMaxCorners * 3];
    size_t corners = 0;
    for (auto _ : state) {
        for (const auto& [from, to] : points) {
            // A point with no polygon in reach leaves its reference at 0. findPath then gives no
            // polygons and the query adds no corners.
            dtPolyRef startRef = 0, endRef = 0;
            float start[3], end[3];
            query.findNearestPoly(&from.x, extents, &filter, &startRef, start);
            query.findNearestPoly(&to.x, extents, &filter, &endRef, end);
            int polyCount = 0;
            query.findPath(startRef, endRef, start, end, &filter, polys, &polyCount, ta::NavMeshData::kMaxPathPolygons);
            int cornerCount = 0;
            // When the end cannot be reached, Detour returns a partial path to the closest polygon
            // it found. Only a path that ends on the end polygon is straightened, and the count is
            // tested first because an empty path has no last element.
            if (polyCount > 0 && polys[polyCount - 1] == endRef)
                query.findStraightPath(start, end, polys, polyCount, straight, nullptr, nullptr, &cornerCount,
                                       ta::NavMeshData::kMaxCorners);
            corners += static_cast<size_t>(cornerCount);
        }
    }
    state.counters["corners/query"] = static_cast<double>(corners) / static_cast<double>(state.iterations() * kQueries);
}
BENCHMARK(BM_NavPathRaw);

} // namespace
