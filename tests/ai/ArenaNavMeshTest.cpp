// The arenas as the competitors drive them: each builds a navigation mesh on which every spawn
// point reaches every other, and whose points keep off the obstacles.
#include <gtest/gtest.h>

#include "content/ArenaCatalog.h"
#include "platform/Engine.h"
#include "platform/nav/NavMesh.h"

namespace ta {
namespace {

bool insideFootprint(const glm::vec3& p, const ArenaCatalog::Obstacle& o) {
    // Obstacles turned about the vertical would need a rotated test; the arenas have none.
    const glm::vec2 half = glm::vec2(o.size.x, o.size.z) * 0.5f;
    return std::abs(p.x - o.centre.x) < half.x && std::abs(p.z - o.centre.z) < half.y;
}

TEST(ArenaNavMesh, EverySpawnReachesEveryOtherAndPointsKeepOffObstacles) {
    for (int kind = 0; kind < ArenaCatalog::kArenas; ++kind) {
        Engine engine;
        engine.instantiate(ArenaCatalog::arena(kind));
        ASSERT_NE(NavMesh::current(), nullptr) << "arena " << kind;
        const ArenaCatalog::Theme& th = ArenaCatalog::theme(kind);
        for (const ArenaCatalog::Obstacle& o : th.obstacles) ASSERT_EQ(o.yaw, 0.0f);
        for (const glm::vec3& from : th.spawns)
            for (const glm::vec3& to : th.spawns) {
                const NavMeshPath path = NavMesh::calculatePath(from, to, NavMesh::kWalkableAreaMask);
                EXPECT_EQ(path.status, NavMeshPathStatus::Complete) << "arena " << kind;
            }
        for (int i = 0; i < 200; ++i) {
            const glm::vec3 probe = engine.random().insideUnitSphere() * 30.0f;
            const auto hit = NavMesh::samplePosition(probe, 15, NavMesh::kWalkableAreaMask);
            if (!hit) continue;
            EXPECT_LE(std::abs(hit->position.x), ArenaCatalog::kHalfSize) << "arena " << kind;
            EXPECT_LE(std::abs(hit->position.z), ArenaCatalog::kHalfSize) << "arena " << kind;
            for (const ArenaCatalog::Obstacle& o : th.obstacles)
                EXPECT_FALSE(insideFootprint(hit->position, o)) << "arena " << kind << " at " << hit->position.x << ", "
                                                                 << hit->position.z;
        }
    }
}

} // namespace
} // namespace ta
