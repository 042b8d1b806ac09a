// The arenas' hazards as the content builds them: every controller has the places its draws
// need, the fire spots and plane lanes lie on ground the tanks drive, the hazards left running
// for ten minutes never pile up, no push of theirs puts a tank out of the arena, the volcanoes'
// lava lands inside the walls, and no two arenas share a ground colour.
#include <set>

#include <gtest/gtest.h>

#include "content/ArenaCatalog.h"
#include "content/ArenaHazardLooks.h"
#include "content/GameContent.h"
#include "content/HazardRangeScene.h"
#include "maps/ArenaHazards.h"
#include "maps/HazardTally.h"
#include "platform/Engine.h"
#include "platform/nav/NavMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "state/GeneralScript.h"

namespace ta {
namespace {

// The tests build arenas from ArenaCatalog and check what their hazards hold, where they act and
// how many objects they make. Some only read the catalogue or a freshly instantiated arena; others
// step the engine at 60 frames a second and watch lava, stones or object counts. Each test gets
// its own engine from the fixture, but GeneralScript, HazardTally and the pinned arena are reached
// through static calls and outlive it, so SetUp and TearDown between them put these back. arena()
// builds one arena with its hazards on or off, and driven() asks the navigation mesh whether a
// point is ground.
constexpr int kHazardArenas = ArenaCatalog::kArenas;
constexpr float kOnTheMesh = 0.5f;  // how far a place may lie from the driven ground

struct ArenaHazards : ::testing::Test {
    Engine engine;
    void SetUp() override {
        GeneralScript::restoreInitialValues();
        GeneralScript::setMode(BattleMode::Deathmatch);
        HazardTally::reset();
    }
    void TearDown() override {
        ArenaCatalog::pinArena(-1);
        GeneralScript::restoreInitialValues();
    }
    GameObject* arena(int kind, bool hazardsOn) {
        GameObject* a = engine.instantiate(ArenaCatalog::arena(kind));
        // The flag is set before the first frame, so with hazardsOn false the controller is
        // already disabled when frames start. An arena without a MapTraps is passed over silently
        // here; EveryControllerHasThePlacesItsDrawsNeed checks that each arena has one.
        if (auto* traps = a->getComponent<MapTraps>()) traps->setEnabled(hazardsOn);
        engine.frame(1.0 / 60);
        return a;
    }
    static bool driven(const glm::vec3& p) {
        // The height of p is dropped and the search starts at height zero with a radius of 0.5.
        // The hit must then lie within 0.1 sideways, which is the stricter limit: a point whose
        // nearest mesh is 0.3 to the side is found and still refused.
        const auto hit = NavMesh::samplePosition({p.x, 0, p.z}, kOnTheMesh, NavMesh::kAllAreas);
        return hit && glm::distance(glm::vec2(hit->position.x, hit->position.z), glm::vec2(p.x, p.z)) < 0.1f;
    }
};

TEST_F(ArenaHazards, EveryControllerHasThePlacesItsDrawsNeed) {
    // No frame is run in this test, so the checks see each controller as it was built, before it
    // has drawn anything.
    GameObject* a = engine.instantiate(ArenaCatalog::arena(0));
    auto* towers = a->getComponent<MapTraps1>();
    ASSERT_TRUE(towers && towers->traps);
    EXPECT_EQ(towers->traps->transform().childCount(), static_cast<int>(ArenaHazardLooks::towers().size()));
    // Mounts are asked for by child index, so a tower without its mount fails with that index
    // printed, while a missing or extra tower fails the count above.
    for (int i = 0; i < towers->traps->transform().childCount(); ++i) EXPECT_TRUE(towers->laserMount(i)) << i;
    EXPECT_TRUE(towers->isMeteorite);
    auto* stones = engine.instantiate(ArenaCatalog::arena(1))->getComponent<MapTraps2>();
    ASSERT_TRUE(stones);
    EXPECT_GE(static_cast<int>(stones->startPo.size()), ArenaHazardLooks::kMinStonePoints);
    auto* fires = engine.instantiate(ArenaCatalog::arena(2))->getComponent<MapTraps3>();
    ASSERT_TRUE(fires);
    EXPECT_GE(static_cast<int>(fires->position.size()), ArenaHazardLooks::kMinFireSpots);
    auto* planes = engine.instantiate(ArenaCatalog::arena(3))->getComponent<MapTraps4>();
    ASSERT_TRUE(planes);
    EXPECT_GE(static_cast<int>(planes->fireBombs.size()), ArenaHazardLooks::kMinPlaneLanes);
    auto* volcanoes = engine.instantiate(ArenaCatalog::arena(4))->getComponent<MapTraps5>();
    ASSERT_TRUE(volcanoes && volcanoes->traps && volcanoes->prefabStone);
    ASSERT_EQ(volcanoes->volcano.size(), 4u);
    for (const Ref<Transform>& v : volcanoes->volcano) {
        ASSERT_TRUE(v);
        EXPECT_GE(v->childCount(), 3) << "two vents and the eruption";
    }
    auto* guns = engine.instantiate(ArenaCatalog::arena(5))->getComponent<MapTraps6>();
    ASSERT_TRUE(guns && guns->traps && guns->prefabBullet);
    EXPECT_EQ(guns->traps->childCount(), static_cast<int>(ArenaHazardLooks::gunTowers().size()));
    for (int i = 0; i < guns->traps->childCount(); ++i) EXPECT_TRUE(guns->muzzle(i)) << i;
    auto* snow = engine.instantiate(ArenaCatalog::arena(6))->getComponent<MapTraps7>();
    ASSERT_TRUE(snow && snow->traps && snow->prefabStones);
    EXPECT_GE(static_cast<int>(snow->startPo.size()), ArenaHazardLooks::kMinSnowPoints);
    for (int kind = 0; kind < ArenaCatalog::kArenas; ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_TRUE(engine.instantiate(ArenaCatalog::arena(kind))->getComponent<MapTraps>()) << "every arena has one";
    }
}

TEST_F(ArenaHazards, NoTwoArenasShareAGroundColour) {
    constexpr float kApart = 0.18f;  // in RGB: the floor fills most of the view
    // b starts at a + 1, so each pair is measured once and no arena against itself. Colours that
    // differ by 0.10 in all three channels are about 0.173 apart and fail; 0.11 in each gives
    // about 0.191 and passes.
    for (int a = 0; a < ArenaCatalog::kArenas; ++a)
        for (int b = a + 1; b < ArenaCatalog::kArenas; ++b)
            EXPECT_GE(glm::distance(glm::vec3(ArenaCatalog::theme(a).ground), glm::vec3(ArenaCatalog::theme(b).ground)),
                      kApart)
                << ArenaCatalog::theme(a).name << " and " << ArenaCatalog::theme(b).name;
}

TEST_F(ArenaHazards, TheVolcanoesLavaLandsInsideTheWalls) {
    GameContent::registerAll(engine);
    const MapTraps5* volcanoes = arena(4, true)->getComponent<MapTraps5>();
    int inside = 0, landed = 0;
    std::set<GameObject*> seen;
    for (int f = 0; f < 60 * 30; ++f) {
        engine.frame(1.0 / 60);
        for (Transform* ball : volcanoes->traps->transform().children()) {
            GameObject* o = &ball->gameObject();
            const glm::vec3 p = ball->position();
            // A ball counts once, in the first frame it is seen at height 1 or lower. Remembering
            // its address keeps later frames from counting it again while it lies there.
            if (p.y > 1.0f || seen.count(o)) continue;
            seen.insert(o);
            ++landed;
            inside += std::abs(p.x) < ArenaCatalog::kHalfSize && std::abs(p.z) < ArenaCatalog::kHalfSize ? 1 : 0;
        }
    }
    // The landings must pass 40 first, so volcanoes that hardly erupt cannot pass on a good share
    // alone. The share is 70 percent in whole numbers: of 50 landed, 35 inside is enough (350
    // against 350) and 34 is not.
    EXPECT_GT(landed, 40);
    EXPECT_GE(inside * 10, landed * 7) << inside << " of " << landed;
}

TEST_F(ArenaHazards, FireSpotsAndPlaneLanesLieOnGroundTheTanksDrive) {
    GameObject* embers = arena(2, false);
    for (const glm::vec3& spot : ArenaHazardLooks::fireSpots())
        EXPECT_TRUE(driven(spot)) << "fire spot " << spot.x << ", " << spot.z;
    EXPECT_FALSE(driven({0, 0, 0})) << "the burnt log at the centre is no ground to drive";
    // driven() names no arena, so this one is destroyed and a frame is run before the next is
    // built; otherwise the lanes could be judged with both arenas present.
    engine.destroy(embers);
    engine.frame(1.0 / 60);
    arena(3, false);
    constexpr float h = ArenaCatalog::kHalfSize - 2;
    for (const glm::vec3& start : ArenaHazardLooks::planeStarts()) {
        SCOPED_TRACE(start.z);
        int on = 0, all = 0;
        // The lane is sampled every 2 units and all counts the samples in the loop's step.
        // Obstacles may cover up to 30 percent of them: of 20 samples, 14 must be drivable.
        for (float x = -h; x <= h; x += 2, ++all) on += driven({x, 0, start.z}) ? 1 : 0;
        EXPECT_TRUE(driven({0, 0, start.z})) << "the lane's middle";
        EXPECT_GE(on * 10, all * 7) << "most of the lane";
    }
}

TEST_F(ArenaHazards, TenMinutesOfHazardsKeepAtMostThreeHundredObjects) {
    GameContent::registerAll(engine);
    for (int kind = 0; kind < kHazardArenas; ++kind) {
        SCOPED_TRACE(ArenaCatalog::theme(kind).name);
        // The pin must come before the load, since the scene is loaded by name alone and is told
        // of the arena no other way here. The tally is reset for each arena so that its maximum is
        // not carried over from the one before.
        ArenaCatalog::pinArena(kind);
        HazardTally::reset();
        ASSERT_TRUE(engine.scenes().loadNow(HazardRangeScene::kName));
        engine.runFor(600.0);
        // Without this lower bound an arena whose hazards never ran would meet the limit of 300.
        EXPECT_GT(HazardTally::maxObjects(), 0);
        EXPECT_LE(HazardTally::maxObjects(), 300);
    }
}

TEST_F(ArenaHazards, NoPushOfTheStonesPutsATankOutOfTheArena) {
    arena(1, true);
    // Tanks as the battles build them: dynamic, level, braked by their drag, standing where the
    // stones land, roll and break.
    std::vector<Ref<Transform>> tanks;
    std::vector<glm::vec3> starts;
    for (const glm::vec3& launch : ArenaHazardLooks::stoneLaunchPoints())
        for (float z : {18.0f, 8.0f, -5.0f, -22.5f}) {
            GameObject* t = engine.createObject("Tank");
            t->setTag("CompetitorMode1");
            t->transform().setPosition({launch.x + 1.0f, 0.7f, z});
            t->addComponent<BoxCollider>()->setSize({2, 1.3f, 2.4f});
            auto* body = t->addComponent<Rigidbody>();
            body->setMass(10);
            body->setDrag(4);
            body->setUseGravity(false);
            // With height and tilt frozen, a push can only slide the tank along the floor or turn
            // it about the vertical axis.
            body->setConstraints(kFreezePositionY | kFreezeRotationX | kFreezeRotationZ);
            tanks.emplace_back(&t->transform());
            starts.push_back(t->transform().position());
        }
    constexpr float kInside = ArenaCatalog::kHalfSize;
    for (int f = 0; f < 60 * 60; ++f) {
        engine.frame(1.0 / 60);
        for (const Ref<Transform>& t : tanks) {
            ASSERT_TRUE(t);
            const glm::vec3 p = t->position();
            // The position is checked in each of the 3600 frames (one minute), not just at the
            // end, so a tank that is thrown out and comes back still fails.
            ASSERT_TRUE(std::abs(p.x) < kInside && std::abs(p.z) < kInside)
                << "frame " << f << " at " << p.x << ", " << p.z;
        }
    }
    int moved = 0;
    // A tank counts as moved beyond 0.5 units. At least one must, or the check of the walls would
    // have passed without a push to test it.
    for (size_t i = 0; i < tanks.size(); ++i) moved += glm::distance(tanks[i]->position(), starts[i]) > 0.5f ? 1 : 0;
    EXPECT_GT(moved, 0) << "the stones reached some tanks";
}

} // namespace
} // namespace ta
