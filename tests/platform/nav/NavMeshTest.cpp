// Building an arena's navigation mesh and querying it: sampling, paths, unreachable targets.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace ta {
namespace {

constexpr float kAgentRadius = 1.0f;

// A 30 by 30 arena: ground top at y = 0, a 6 by 6 block in the middle, and a walled pen in one
// corner whose inside cannot be reached from outside.
class NavArena : public ::testing::Test {
protected:
    void SetUp() override {
        engine.build([&] {
            arena = engine.createObject("map1");
            GameObject* ground = box("Ground", {0, -0.5f, 0}, {30, 1, 30});
            ground->addComponent<NavMeshModifier>()->area = NavArea::Walkable;
            box("Block", {0, 1, 0}, {6, 2, 6});
            for (const auto& [c, s] : {std::pair{glm::vec3(10, 1, 7), glm::vec3(6.5f, 2, 0.5f)},
                                       std::pair{glm::vec3(10, 1, 13), glm::vec3(6.5f, 2, 0.5f)},
                                       std::pair{glm::vec3(7, 1, 10), glm::vec3(0.5f, 2, 6.5f)},
                                       std::pair{glm::vec3(13, 1, 10), glm::vec3(0.5f, 2, 6.5f)}})
                box("PenWall", c, s);
            // Neither a trigger nor a tank's collider shapes the mesh.
            box("Zone", {-10, 1, -10}, {4, 2, 4})->getComponent<BoxCollider>()->setIsTrigger(true);
            GameObject* tank = box("Tank", {-10, 1, 10}, {3, 2, 3});
            tank->addComponent<Rigidbody>()->setIsKinematic(true);
            surface = arena->addComponent<NavMeshSurface>();
        });
    }
    GameObject* box(const std::string& name, const glm::vec3& centre, const glm::vec3& size) {
        GameObject* o = engine.createObject(name, &arena->transform());
        o->transform().setPosition(centre);
        o->addComponent<BoxCollider>()->setSize(size);
        return o;
    }
    static bool insideBlock(const glm::vec3& p, float margin) {
        return std::abs(p.x) < 3.0f + margin && std::abs(p.z) < 3.0f + margin;
    }
    Engine engine;
    GameObject* arena = nullptr;
    NavMeshSurface* surface = nullptr;
};

TEST_F(NavArena, ArenaBuildsItsMeshWhenCreated) {
    ASSERT_TRUE(surface->data());
    EXPECT_GT(surface->data()->polygonCount(), 0);
    EXPECT_EQ(NavMesh::current(), surface->data());
    const NavMeshSource source = surface->collectSources();
    EXPECT_EQ(source.walkable.size(), 1u);
    EXPECT_EQ(source.obstacles.size(), 5u);  // the block and the pen's walls, not the zone or the tank
}

TEST_F(NavArena, PathAroundTheBlockKeepsItsCornersOutOfIt) {
    const NavMeshPath path = NavMesh::calculatePath({-8, 0, 0}, {8, 0, 0});
    ASSERT_EQ(path.status, NavMeshPathStatus::Complete);
    ASSERT_GE(path.corners.size(), 3u);  // it has to turn around the block
    EXPECT_NEAR(path.corners.front().x, -8.0f, 0.01f);
    EXPECT_NEAR(path.corners.back().x, 8.0f, 0.01f);
    for (const glm::vec3& c : path.corners) {
        EXPECT_FALSE(insideBlock(c, kAgentRadius * 0.9f)) << c.x << ", " << c.z;
        EXPECT_NEAR(c.y, 0.0f, 0.25f);  // on the ground, never on the block's top
    }
    // The straight legs between corners stay clear of the block too.
    for (size_t i = 1; i < path.corners.size(); ++i)
        for (float t = 0.0f; t <= 1.0f; t += 0.05f)
            EXPECT_FALSE(insideBlock(glm::mix(path.corners[i - 1], path.corners[i], t), 0.5f));
}

TEST_F(NavArena, SamplePositionFindsNothingFartherThanMaxDistance) {
    struct Case {
        glm::vec3 point;
        float maxDistance;
        bool found;
    };
    const std::vector<Case> cases = {
        {{-8, 0, -8}, 0.5f, true},    // on open ground
        {{-8, 3, -8}, 2.5f, false},   // 3 above the ground: out of reach
        {{-8, 3, -8}, 3.5f, true},
        {{0, 2, 0}, 1.5f, false},     // the block's top is not walkable
        {{0, 2, 0}, 4.0f, false},     // the nearest ground beside the block is about 4.2 away
        {{0, 2, 0}, 4.6f, true},
        {{40, 0, 0}, 5.0f, false},    // off the arena
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.point.x << ", " << c.point.y << ", " << c.point.z << " within " << c.maxDistance);
        const auto hit = NavMesh::samplePosition(c.point, c.maxDistance, NavMesh::kWalkableAreaMask);
        ASSERT_EQ(hit.has_value(), c.found);
        if (hit) {
            EXPECT_LE(hit->distance, c.maxDistance);
            EXPECT_NEAR(glm::length(hit->position - c.point), hit->distance, 1e-4f);
            EXPECT_FALSE(insideBlock(hit->position, 0.0f));
        }
    }
    EXPECT_FALSE(NavMesh::samplePosition({-8, 0, -8}, 1.0f, 2u));  // no polygon of area 1
}

TEST_F(NavArena, UnreachableTargetGivesNoCorners) {
    // Inside the pen there is ground, but no way in.
    ASSERT_TRUE(NavMesh::samplePosition({10, 0, 10}, 0.5f, NavMesh::kWalkableAreaMask));
    EXPECT_TRUE(NavMesh::calculatePath({-8, 0, -8}, {10, 0, 10}).corners.empty());
    EXPECT_TRUE(NavMesh::calculatePath({-8, 0, -8}, {0, 2, 0}).corners.empty());   // on the block
    EXPECT_TRUE(NavMesh::calculatePath({-8, 0, -8}, {60, 0, 0}).corners.empty());  // off the arena
}

TEST_F(NavArena, BadInputGivesNothingAndTheMeshKeepsWorking) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(NavMesh::samplePosition({nan, 0, 0}, 2.0f, 1));
    EXPECT_FALSE(NavMesh::samplePosition({0, 0, -8}, 0.0f, 1));
    EXPECT_FALSE(NavMesh::samplePosition({0, 0, -8}, -1.0f, 1));
    EXPECT_TRUE(NavMesh::calculatePath({nan, 0, 0}, {8, 0, 0}).corners.empty());
    EXPECT_TRUE(NavMesh::samplePosition({0, 0, -8}, 1.0f, 1));
}

TEST_F(NavArena, ADestroyedArenaTakesItsMeshAlongAndANewOneServes) {
    engine.destroy(arena);
    engine.frame(1.0 / 60);
    EXPECT_FALSE(NavMesh::current());
    EXPECT_FALSE(NavMesh::samplePosition({-8, 0, -8}, 1.0f, 1));
    engine.build([&] {
        GameObject* next = engine.createObject("map2");
        next->transform().setPosition({100, 0, 0});
        NavMeshSurface* s = next->addComponent<NavMeshSurface>();
        s->addWalkableBox({{100, -0.5f, 0}, {20, 1, 20}});
    });
    EXPECT_TRUE(NavMesh::samplePosition({100, 0, 0}, 0.5f, 1));
    EXPECT_FALSE(NavMesh::samplePosition({-8, 0, -8}, 1.0f, 1));
}

TEST(NavMeshBuild, EmptyArenaBuildsNothingWithoutCrashing) {
    Engine engine;
    NavMeshSurface* surface = nullptr;
    engine.build([&] { surface = engine.createObject("empty")->addComponent<NavMeshSurface>(); });
    EXPECT_FALSE(surface->data());
    EXPECT_FALSE(NavMesh::samplePosition({0, 0, 0}, 10.0f, 1));
    EXPECT_TRUE(NavMesh::calculatePath({0, 0, 0}, {1, 0, 0}).corners.empty());
    // Ground fully covered by an obstacle leaves nothing walkable either.
    NavMeshSource covered;
    covered.walkable.push_back({{0, -0.5f, 0}, {10, 1, 10}});
    covered.obstacles.push_back({{0, 1, 0}, {12, 2, 12}});
    EXPECT_FALSE(NavMeshBuilder::build(covered));
    NavMeshSource broken;
    broken.walkable.push_back({{0, 0, 0}, {-1, 1, 1}});
    EXPECT_FALSE(NavMeshBuilder::build(broken));
}

TEST(NavMeshBuild, ArenaRootMadeOutsideABuildGetsItsMeshByItsFirstFrame) {
    Engine engine;
    GameObject* root = engine.createObject("map3");
    auto* surface = root->addComponent<NavMeshSurface>();  // wakes now, before the ground exists
    GameObject* ground = engine.createObject("Ground", &root->transform());
    ground->transform().setPosition({0, -0.5f, 0});
    ground->addComponent<BoxCollider>()->setSize({20, 1, 20});
    ground->addComponent<NavMeshModifier>();
    EXPECT_FALSE(surface->data());
    engine.frame(1.0 / 60);
    EXPECT_TRUE(surface->data());
    EXPECT_TRUE(NavMesh::samplePosition({0, 0, 0}, 0.5f, NavMesh::kWalkableAreaMask));
}

TEST(NavMeshBuild, SameInputGivesTheSamePath) {
    NavMeshSource source;
    source.walkable.push_back({{0, -0.5f, 0}, {50, 1, 50}});
    for (int i = 0; i < 10; ++i) source.obstacles.push_back({{i * 4.0f - 18.0f, 1, (i % 3) * 6.0f - 6.0f}, {2, 2, 2}});
    const auto a = NavMeshBuilder::build(source);
    const auto b = NavMeshBuilder::build(source);
    ASSERT_TRUE(a && b);
    const glm::vec3 ext(2.0f);
    EXPECT_EQ(a->corners({-22, 0, -20}, {22, 0, 20}, ext, 1), b->corners({-22, 0, -20}, {22, 0, 20}, ext, 1));
}

} // namespace
} // namespace ta
