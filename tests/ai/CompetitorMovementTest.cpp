// Competitor movement: target choice per battle kind, replacing a destroyed target, following
// path corners, turning the hull and the turret apart, and keeping the agent with the tank.
#include <gtest/gtest.h>

#include <map>

#include "CompetitorKit.h"
#include "ai/CompetitorMovement.h"
#include "battle/GameManager.h"
#include "combat/TeleportLanding.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSurface.h"
#include "state/TestBattle.h"

namespace ta {
namespace {

constexpr double kStep = 0.02;  // one physics step per frame

// The forward direction flattened onto the ground.
glm::vec3 heading(const Transform& t) {
    // The direction must not be straight up or down: with the height removed nothing would be
    // left, and normalizing a zero vector gives no usable result.
    glm::vec3 f = t.forward();
    f.y = 0;
    return glm::normalize(f);
}

// `competitors` serves to number the names of new tanks. A tank that a test destroys stays in the
// list as a dangling pointer, so take the size from it and do not follow its entries.
struct CompetitorMovementFixture : ::testing::Test {
    aitest::CleanState state;
    Engine engine;
    GameManager* gm = nullptr;
    GameObject* playerTank = nullptr;
    std::vector<CompetitorMovement*> competitors;

    void SetUp() override {
        engine.build([&] {
            NavMeshSurface* s = engine.createObject("map1")->addComponent<NavMeshSurface>();
            // Centre height -0.5 and thickness 1 put the top of the floor at y = 0; 60 by 60 about
            // the origin makes it run from -30 to 30 on both axes.
            s->addWalkableBox({{0, -0.5f, 0}, {60, 1, 60}});
        });
        GameObject* main = engine.createObject("MainGame");
        gm = main->addComponent<GameManager>();  // no arenas: only its containers are used
        // Targets are drawn from these two containers, so a tank parented elsewhere would not be
        // found as one.
        gm->tankPlayerNT = engine.createObject("TankPlayerNT", &main->transform());
        gm->competitorNT = engine.createObject("CompetitorNT", &main->transform());
        playerTank = engine.createObject("PlayerTank", &gm->tankPlayerNT->transform());
        playerTank->setTag("Player");
        playerTank->transform().setPosition({0, 0, -15});
        GeneralScript::setMode(BattleMode::Deathmatch);
    }

    // Runs no frame, so the new tank has not started on return: it has no target or path until the
    // caller steps the engine. Position, agent and turret are set up in the same build as the
    // movement, ready for its start.
    CompetitorMovement* addCompetitor(const glm::vec3& at) {
        CompetitorMovement* m = nullptr;
        engine.build([&] {
            aitest::MiniTank t = aitest::miniTankLayout(engine, "Competitor" + std::to_string(competitors.size()),
                                                        &gm->competitorNT->transform());
            t.root->transform().setPosition(at);
            t.root->setTag("CompetitorMode1");
            t.root->addComponent<NavMeshAgent>()->radius = 1.0f;
            t.turret->addComponent<CompetitorShooting>();
            m = t.root->addComponent<CompetitorMovement>();
        });
        competitors.push_back(m);
        return m;
    }
    // Fifty steps make one second of game time.
    void steps(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kStep);
    }
};

// ---------------------------------------------------------------------------------------------
// Targets
// ---------------------------------------------------------------------------------------------
TEST_F(CompetitorMovementFixture, DeathmatchTargetsAreUniformOverTheOthersAndNeverItself) {
    CompetitorMovement* me = addCompetitor({10, 0, 0});
    addCompetitor({-10, 0, 0});
    addCompetitor({0, 0, 10});
    steps(1);
    // Keyed by pointer, so a draw that left no target would add a null key and show up in the size
    // check.
    std::map<Transform*, int> picks;
    constexpr int kDraws = 3000;
    for (int i = 0; i < kDraws; ++i) {
        me->GetNewRandomTarget(1);
        ++picks[me->randomTank.get()];
    }
    EXPECT_EQ(picks.count(&me->transform()), 0u);
    ASSERT_EQ(picks.size(), 3u) << "the player and the two other competitors";
    EXPECT_EQ(picks.count(&playerTank->transform()), 1u);
    // 3000 draws over three tanks should give 1000 each, and 200 either way is allowed. Chance
    // alone spreads a count by about 26, so an even draw stays well inside while a clearly uneven
    // one does not.
    for (auto& [tank, n] : picks) EXPECT_NEAR(n, kDraws / 3, kDraws / 15) << tank->gameObject().name();
}

TEST_F(CompetitorMovementFixture, CampaignTargetIsAlwaysThePlayer) {
    // A campaign controller over the same containers.
    auto* campaign = engine.createObject("MainLevelGame")->addComponent<testing::TestBattle>();
    // The campaign controller gets the same containers, so the second competitor is there to be
    // drawn; without it the player would be the sole candidate and the test would prove little.
    campaign->tankPlayerNT = gm->tankPlayerNT;
    campaign->competitorNT = gm->competitorNT;
    CompetitorMovement* me = addCompetitor({10, 0, 0});
    addCompetitor({-10, 0, 0});
    GeneralScript::setMode(BattleMode::Campaign);
    steps(1);
    for (int i = 0; i < 200; ++i) {
        me->GetNewRandomTarget(2);
        ASSERT_EQ(me->randomTank.get(), &playerTank->transform());
    }
}

TEST_F(CompetitorMovementFixture, ADestroyedTargetIsReplacedInTheNextPhysicsStep) {
    CompetitorMovement* me = addCompetitor({10, 0, 0});
    CompetitorMovement* other = addCompetitor({-10, 0, 0});
    steps(2);
    // Aimed by hand at the tank about to go, since the random pick may have chosen the player.
    me->randomTank = &other->transform();
    me->delayTimeTakeNewTarget = 4;  // far from its own renewal
    engine.destroy(&other->gameObject());
    engine.frame(0.001);  // gone at the end of this frame, which has no physics step
    ASSERT_FALSE(me->randomTank);
    steps(1);
    ASSERT_TRUE(me->randomTank);
    EXPECT_EQ(me->randomTank.get(), &playerTank->transform()) << "the only one left";
    // The replacement also restarts the countdown, from the 4 set above to its full length, so the
    // new target is kept for a whole period.
    EXPECT_FLOAT_EQ(me->delayTimeTakeNewTarget, me->timeToTakeNewTarget);
}

TEST_F(CompetitorMovementFixture, ANewcomerRerollsEveryCompetitorsTarget) {
    CompetitorMovement* first = addCompetitor({10, 0, 0});
    steps(1);
    ASSERT_EQ(first->randomTank.get(), &playerTank->transform()) << "alone, it can only chase the player";
    // With a second competitor present, the newcomer's start re-rolls the first one's target:
    // over many seeds it sometimes lands on the newcomer.
    bool tookNewcomer = false;
    for (std::uint64_t seed = 1; seed <= 20 && !tookNewcomer; ++seed) {
        // A new seed gives the draw another chance to fall on the newcomer. The target is put back
        // to the player each round, so a match can come only from this newcomer's start.
        engine.random().reseed(seed);
        first->randomTank = &playerTank->transform();
        CompetitorMovement* newcomer = addCompetitor({-10, 0, 0});
        engine.frame(0.001);  // starts only, no physics step
        tookNewcomer = first->randomTank.get() == &newcomer->transform();
        engine.destroy(&newcomer->gameObject());
        // Lets the destroyed newcomer leave before the next seed, so that each round has just one.
        engine.frame(0.001);
    }
    EXPECT_TRUE(tookNewcomer);
}

// The start-time pick falls back on the player when the draw lands on the tank itself, on an
// inactive competitor, or when the battle kind draws nothing.
TEST_F(CompetitorMovementFixture, TheStartPickFallsBackOnThePlayer) {
    CompetitorMovement* me = addCompetitor({10, 0, 0});
    CompetitorMovement* other = addCompetitor({-10, 0, 0});
    steps(1);
    // With the other tank inactive, a deathmatch draw can fall on the tank itself, the inactive
    // one or the player, and each must end at the player.
    other->gameObject().setActive(false);
    struct Case {
        const char* what;
        int mode;
    };
    const Case cases[] = {{"deathmatch: itself or an inactive one", 1}, {"campaign: no draw at all", 2}};
    for (const Case& c : cases) {
        GeneralScript::modePlayer = c.mode;
        for (int i = 0; i < 50; ++i) {
            // Cleared before each pick, so that a pick that does nothing shows as null and not as
            // the player left from the last round.
            me->randomTank = nullptr;
            me->GetRandomNewTank();
            ASSERT_EQ(me->randomTank.get(), &playerTank->transform()) << c.what;
        }
    }
    other->gameObject().setActive(true);
    GeneralScript::setMode(BattleMode::Deathmatch);
    // The other half of the rule: without it, code that picked the player every time would pass
    // the loop above.
    bool tookOther = false;
    for (int i = 0; i < 50 && !tookOther; ++i) {
        me->GetRandomNewTank();
        tookOther = me->randomTank.get() == &other->transform();
    }
    EXPECT_TRUE(tookOther) << "an active competitor can be drawn";
}

// ---------------------------------------------------------------------------------------------
// Path following
// ---------------------------------------------------------------------------------------------
TEST_F(CompetitorMovementFixture, ACornerUnderTheTankGoesAtOnceAndANewWanderPointIsTaken) {
    CompetitorMovement* me = addCompetitor({10, 0, 0});
    steps(1);
    me->delayTimeTakeNewPosition = 3;
    // A path of one corner at distance zero counts as reached in the next step and leaves the path
    // empty. The wander timer stands at 3 and is not due, so its return to the full period shows
    // that the empty path caused the new plan.
    me->listPositionToMove = {me->transform().position()};
    steps(1);
    EXPECT_FLOAT_EQ(me->delayTimeTakeNewPosition, me->timeToTakeNewPosition);
    ASSERT_FALSE(me->listPositionToMove.empty()) << "a fresh path on the open floor";
    // The new point is chosen around the target, within `radius`; the extra 0.5 leaves room for
    // moving it onto the mesh.
    EXPECT_NEAR(glm::distance(me->listPositionToMove.back(), me->randomTank->position()), 0, me->radius + 0.5f);
}

TEST_F(CompetitorMovementFixture, TheTurretKeepsOnTheTargetWhileTheHullFollowsTheCorner) {
    playerTank->transform().setPosition({30, 0, 0});  // east of the tank
    CompetitorMovement* me = addCompetitor({0, 0, 0});
    steps(1);
    me->randomTank = &playerTank->transform();
    // Both timers outlast the one second run, so neither a new target nor a new path can replace
    // the ones set by hand.
    me->delayTimeTakeNewTarget = 100;
    me->delayTimeTakeNewPosition = 100;
    me->listPositionToMove = {{0, 0, 25}};  // north
    steps(50);
    // 0.99 allows about 8 degrees between the two directions. Hull and turret must end at right
    // angles to each other, north and east, though the turret is a child of the hull and is
    // carried round by its turn.
    EXPECT_GT(glm::dot(heading(me->transform()), glm::vec3(0, 0, 1)), 0.99f);
    EXPECT_GT(glm::dot(heading(*me->aimer), glm::normalize(playerTank->transform().position() - me->aimer->position())), 0.99f);
    EXPECT_NEAR(me->transform().position().z, 50 * kStep * me->speed, 1.0f) << "it drove on while turning";
}

TEST_F(CompetitorMovementFixture, TheAgentStaysWithTheTankItPlansFor) {
    CompetitorMovement* me = addCompetitor({-20, 0, -20});
    NavMeshAgent* agent = me->getComponent<NavMeshAgent>();
    steps(1);
    // The agent only plans: with these on it would move and turn the tank itself, against the
    // movement code.
    ASSERT_FALSE(agent->updatePosition);
    ASSERT_FALSE(agent->updateRotation);
    me->delayTimeTakeNewTarget = 100;
    me->delayTimeTakeNewPosition = 100;
    me->listPositionToMove = {{20, 0, 20}};
    steps(150);
    // The corner is about 57 units away, so the tank is still driving when the 3 seconds end. The
    // last check keeps the test from passing with tank and agent both standing still.
    const glm::vec3 lag = agent->nextPosition() - me->transform().position();
    EXPECT_LT(glm::length(glm::vec2(lag.x, lag.z)), 2.0f);
    EXPECT_GT(glm::distance(me->transform().position(), glm::vec3(-20, 0, -20)), 20.0f) << "the tank itself moved";
}

// A teleport shot may end inside an obstacle or past the arena's edge; the tank lands on the
// nearest point of the mesh, its agent with it, and plans its next path from there.
TEST_F(CompetitorMovementFixture, ATeleportLandsOnTheNavigationMeshAndTheAgentGoesWithIt) {
    engine.build([&] {
        NavMeshSurface* s = engine.createObject("map2")->addComponent<NavMeshSurface>();
        s->addWalkableBox({{0, -0.5f, 0}, {60, 1, 60}});
        // The box covers x from 6 to 14 and z from -4 to 4, the bounds the check inside the loop
        // uses.
        s->addObstacleBox({{10, 1, 0}, {8, 2, 8}});
    });
    CompetitorMovement* me = addCompetitor({-20, 0, -20});
    NavMeshAgent* agent = me->getComponent<NavMeshAgent>();
    steps(1);
    auto onMesh = [](const glm::vec3& p) {
        // Sampling returns the nearest mesh point, so finding one is not enough; it must also lie
        // within 0.1 of the position on the ground plane.
        const auto hit = NavMesh::samplePosition(p, 0.5f, CompetitorMovement::kWalkableMask);
        return hit && glm::distance(glm::vec2(hit->position.x, hit->position.z), glm::vec2(p.x, p.z)) < 0.1f;
    };
    struct Case {
        const char* what;
        glm::vec3 landing;
        bool lands;
    };
    // (10, 1) is 3 units from the obstacle's near side and x = 36 is 6 past the edge at 30, so
    // both landings stay under the 8 units allowed. From (200, 200) no mesh is in reach, and tank
    // and agent must stay where they were.
    const Case cases[] = {
        {"on open ground", {-5, -0.01f, 12}, true},
        {"inside the obstacle", {10, 0, 1}, true},
        {"past the arena's edge", {36, 0, -5}, true},
        {"far from any mesh", {200, 0, 200}, false},
    };
    for (const Case& c : cases) {
        const glm::vec3 before = me->transform().position();
        const std::vector<glm::vec3> oldPath{{20, 0, 20}};
        // Refilled for each case, so a path that survives the landing can be told from a newly
        // planned one.
        me->listPositionToMove = oldPath;
        const unsigned warps = agent->warpCount();
        TeleportLanding::land(me->transform(), c.landing);
        EXPECT_EQ(agent->warpCount() != warps, c.lands) << "the agent is warped: " << c.what;
        const glm::vec3 now = me->transform().position();
        if (!c.lands) {
            EXPECT_EQ(now, before) << c.what;
            continue;
        }
        EXPECT_TRUE(onMesh(now)) << c.what;
        EXPECT_FALSE(std::abs(now.x - 10) < 4 && std::abs(now.z) < 4) << "not inside the obstacle: " << c.what;
        EXPECT_LE(std::abs(now.x), 30.0f) << c.what;
        EXPECT_LT(glm::distance(now, c.landing), 8.0f) << "the nearest mesh point: " << c.what;
        EXPECT_FLOAT_EQ(now.y, c.landing.y) << "at the landing's height";
        const glm::vec3 lag = agent->nextPosition() - now;
        EXPECT_LT(glm::length(glm::vec2(lag.x, lag.z)), 0.1f) << c.what;
        steps(1);
        EXPECT_FALSE(me->listPositionToMove.empty()) << "a new path from the landing: " << c.what;
        EXPECT_NE(me->listPositionToMove, oldPath) << "the old path is dropped: " << c.what;
    }
}

} // namespace
} // namespace ta
