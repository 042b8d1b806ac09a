// The navigation agent as the competitors use it (switches off, they move themselves) and as a
// self-driving agent.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSurface.h"

namespace ta {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// The mesh lies up to a cell height above the ground, so positions are compared across only.
float across(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

class NavAgent : public ::testing::Test {
protected:
    void SetUp() override {
        engine.build([&] {
            NavMeshSurface* s = engine.createObject("map1")->addComponent<NavMeshSurface>();
            s->addWalkableBox({{0, -0.5f, 0}, {40, 1, 40}});
            s->addObstacleBox({{0, 1, 0}, {4, 2, 20}});  // a wall across the middle, open at both ends
        });
        tank = engine.createObject("tank");
        tank->transform().setPosition({-10, 0, 0});
        agent = tank->addComponent<NavMeshAgent>();
    }
    Engine engine;
    GameObject* tank = nullptr;
    NavMeshAgent* agent = nullptr;
};

TEST_F(NavAgent, CalculatePathStartsAtTheAgentAndEndsAtTheTarget) {
    ASSERT_TRUE(agent->isOnNavMesh());
    const NavMeshPath path = agent->calculatePath({10, 0, 0});
    ASSERT_EQ(path.status, NavMeshPathStatus::Complete);
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(across(path.corners.front(), {-10, 0, 0}), 0.0f, 0.05f);
    EXPECT_NEAR(across(path.corners.back(), {10, 0, 0}), 0.0f, 0.05f);
    for (const glm::vec3& c : path.corners) EXPECT_FALSE(std::abs(c.x) < 2.0f && std::abs(c.z) < 10.0f);
}

TEST_F(NavAgent, WithSwitchesOffTheAgentOnlyFollowsWhereItIsPut) {
    agent->updatePosition = false;
    agent->updateRotation = false;
    ASSERT_TRUE(agent->warp({-12, 0, 3}));
    EXPECT_EQ(tank->transform().position(), glm::vec3(-10, 0, 0));  // the transform is game code's
    EXPECT_NEAR(agent->nextPosition().x, -12.0f, 0.01f);
    EXPECT_TRUE(agent->setDestination({10, 0, 0}));
    engine.runFor(1.0);
    EXPECT_EQ(tank->transform().position(), glm::vec3(-10, 0, 0));
    EXPECT_EQ(tank->transform().rotation(), glm::quat(1, 0, 0, 0));

    // The competitors drag the agent along after the tank; it slides along walls, not through them.
    agent->resetPath();
    agent->setNextPosition({-5, 0, 3});
    EXPECT_NEAR(agent->nextPosition().x, -5.0f, 0.01f);
    agent->setNextPosition({5, 0, 3});  // straight across the wall
    EXPECT_LT(agent->nextPosition().x, -2.0f);
    // Paths now start from there.
    const NavMeshPath path = agent->calculatePath({-5, 0, -3});
    ASSERT_FALSE(path.corners.empty());
    EXPECT_NEAR(across(path.corners.front(), agent->nextPosition()), 0.0f, 0.05f);
}

TEST_F(NavAgent, WithUpdatesOnTheAgentDrivesItsTransformToTheDestination) {
    agent->speed = 10.0f;
    agent->angularSpeed = 720.0f;
    ASSERT_TRUE(agent->setDestination({10, 0, 0}));
    engine.runFor(6.0);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_NEAR(across(tank->transform().position(), {10, 0, 0}), 0.0f, 0.1f);
    EXPECT_NEAR(tank->transform().position().y, 0.0f, 0.2f);
}

TEST_F(NavAgent, UnreachableOrOffMeshRequestsFailQuietly) {
    EXPECT_TRUE(agent->calculatePath({0, 2, 0}).corners.empty());    // on the wall's top
    EXPECT_TRUE(agent->calculatePath({100, 0, 0}).corners.empty());  // off the arena
    EXPECT_FALSE(agent->warp({100, 0, 100}));
    EXPECT_FALSE(agent->setDestination({100, 0, 0}));
    EXPECT_NEAR(agent->nextPosition().x, -10.0f, 0.01f);  // unchanged by the failures
}

TEST(NavAgentWithoutMesh, AgentBeforeAnyArenaWaitsForOne) {
    Engine engine;
    GameObject* tank = engine.createObject("tank");
    tank->transform().setPosition({1, 0, 1});
    auto* agent = tank->addComponent<NavMeshAgent>();
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_TRUE(agent->calculatePath({5, 0, 5}).corners.empty());
    engine.build([&] {
        engine.createObject("map1")->addComponent<NavMeshSurface>()->addWalkableBox({{0, -0.5f, 0}, {20, 1, 20}});
    });
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->calculatePath({5, 0, 5}).corners.empty());
    engine.frame(kFrame);
}

} // namespace
} // namespace ta
