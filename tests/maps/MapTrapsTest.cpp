// The hazard controllers of the first four arenas: distinct draws bounded by what an arena has,
// the towers' turn and the meteorite showers, the plane launches and their escorts, the fire
// cycle's bounds.
#include "maps/ArenaHazards.h"

#include <set>

#include <gtest/gtest.h>

#include "maps/HazardPiece.h"
#include "maps/HazardTally.h"
#include "platform/Engine.h"
#include "state/GeneralScript.h"

namespace ta {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// A template of a bare hazard object, counted as the game's hazards are.
Prefab bare(const char* name) {
    return Prefab(name, [](GameObject& root) { root.addComponent<HazardPiece>(); });
}

struct Controllers : ::testing::Test {
    Engine engine;
    void SetUp() override {
        GeneralScript::restoreInitialValues();
        GeneralScript::setMode(BattleMode::Deathmatch);
        HazardTally::reset();
    }
    void TearDown() override { GeneralScript::restoreInitialValues(); }

    std::vector<Ref<Transform>> points(int n, const glm::vec3& step = {3, 0, 0}) {
        std::vector<Ref<Transform>> out;
        for (int i = 0; i < n; ++i) {
            GameObject* p = engine.createObject("Point" + std::to_string(i));
            p->transform().setPosition(step * static_cast<float>(i));
            out.emplace_back(&p->transform());
        }
        return out;
    }
    static int alive(const Transform& parent) {
        int n = 0;
        for (Transform* c : parent.children()) n += c->gameObject().destroyPending() ? 0 : 1;
        return n;
    }
};

TEST_F(Controllers, DistinctDrawsUseWhatTheArenaHas) {
    struct Case {
        int wanted, available, drawn;
    };
    for (const Case c : {Case{3, 5, 3}, Case{3, 3, 3}, Case{3, 2, 2}, Case{3, 1, 1}, Case{3, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.wanted) + " of " + std::to_string(c.available));
        auto* traps = engine.createObject("Arena")->addComponent<MapTraps2>();
        for (int round = 0; round < 20; ++round) {
            const std::vector<int> d = traps->drawDistinct(c.wanted, c.available);
            EXPECT_EQ(static_cast<int>(d.size()), c.drawn);
            EXPECT_EQ(std::set<int>(d.begin(), d.end()).size(), d.size());
            for (int i : d) EXPECT_TRUE(i >= 0 && i < c.available);
        }
    }
}

TEST_F(Controllers, StoneVolleysLeaveFromThreeDifferentPoints) {
    GameObject* arena = engine.createObject("Arena");
    auto* traps = arena->addComponent<MapTraps2>();
    traps->startPo = points(5);
    traps->Traps = engine.createObject("Traps");
    traps->prefabStones = bare("Stone");
    traps->checkMakeStones = true;
    engine.frame(kFrame);
    EXPECT_EQ(alive(traps->Traps->transform()), 3) << "one volley at start";
    engine.runFor(2.0 + kFrame);
    EXPECT_EQ(alive(traps->Traps->transform()), 6) << "and one every 2 s";
    std::set<float> xs;
    for (int i = 3; i < 6; ++i) xs.insert(traps->Traps->transform().child(i)->position().x);
    EXPECT_EQ(xs.size(), 3u);
}

TEST_F(Controllers, TowersTurnAtSixtyDegreesASecondCarryingTheirBeams) {
    GameObject* arena = engine.createObject("Arena");
    auto* traps = arena->addComponent<MapTraps1>();
    GameObject* towers = engine.createObject("Traps");
    GameObject* tower = engine.createObject("Tower", &towers->transform());
    engine.createObject("Base", &tower->transform());
    GameObject* head = engine.createObject("Head", &tower->transform());
    GameObject* arm = engine.createObject("Arm", &head->transform());
    GameObject* mount = engine.createObject("Mount", &arm->transform());
    mount->transform().setLocalPosition({0, 0, 3});
    traps->traps = towers;
    traps->prefabLaser = bare("Beam");
    engine.frame(kFrame);
    EXPECT_FLOAT_EQ(traps->speed, MapTraps1::kTurnSpeed);
    ASSERT_EQ(mount->transform().childCount(), 1) << "the beam on its mount";
    engine.runFor(1.5);
    const glm::vec3 at = mount->transform().position();
    // 90 degrees in 1.5 s, clockwise seen from above: from +z round to +x.
    const float yaw = glm::degrees(std::atan2(at.x, at.z));
    EXPECT_NEAR(yaw, 90.0f, 2.0f);
}

TEST_F(Controllers, AShowerMakesFiveMeteoritesAndMarkersInsideTheArena) {
    auto* traps = engine.createObject("Arena")->addComponent<MapTraps1>();
    traps->prefabMeteorite = bare("Meteorite");
    traps->prefabSignalingTarget = bare("Marker");
    traps->setEnabled(false);
    for (int shower = 0; shower < 20; ++shower) {
        const int before = HazardTally::objectsMade();
        traps->MeteoriteShower();
        EXPECT_EQ(HazardTally::objectsMade() - before, 2 * MapTraps1::kShowerSize);
    }
    int meteorites = 0;
    for (GameObject* o : engine.rootObjects()) {
        if (o->name() != "Meteorite(Clone)") continue;
        ++meteorites;
        const glm::vec3 p = o->transform().position();
        EXPECT_TRUE(p.x >= -15 && p.x <= 14 && p.z >= -15 && p.z <= 14 && p.y >= 15 && p.y <= 18);
    }
    EXPECT_EQ(meteorites, 20 * MapTraps1::kShowerSize);
}

TEST_F(Controllers, EveryThirdLaunchIsAPairInNeighbouringLanes) {
    struct Case {
        int lanes;
        std::vector<int> planesPerLaunch;
    };
    const Case cases[] = {{5, {1, 1, 2, 1, 1, 2}}, {2, {1, 1, 2}}, {1, {1, 1, 1, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lanes);
        auto* traps = engine.createObject("Arena")->addComponent<MapTraps4>();
        traps->setEnabled(false);
        traps->fireBombs = points(c.lanes, {0, 0, 5});
        traps->traps = &engine.createObject("Traps")->transform();
        traps->prefabBombPlane = bare("Plane");
        for (size_t launch = 0; launch < c.planesPerLaunch.size(); ++launch) {
            const int before = traps->traps->childCount();
            traps->MakeBombPlane();
            EXPECT_EQ(traps->traps->childCount() - before, c.planesPerLaunch[launch]) << "launch " << launch + 1;
            if (c.planesPerLaunch[launch] == 2) {
                const int expected = traps->valueRd == c.lanes - 1 ? traps->valueRd - 1 : traps->valueRd + 1;
                EXPECT_EQ(traps->valueRd2, expected);
            }
        }
    }
}

TEST_F(Controllers, PlanesKeepComingWhenOneIsLost) {
    auto* traps = engine.createObject("Arena")->addComponent<MapTraps4>();
    traps->fireBombs = points(3, {0, 0, 5});
    traps->traps = &engine.createObject("Traps")->transform();
    traps->prefabBombPlane = bare("Plane");
    engine.frame(kFrame);
    ASSERT_TRUE(traps->bbPlane);
    engine.destroy(traps->bbPlane.get());
    const int before = HazardTally::objectsMade();
    engine.runFor(MapTraps4::kFlightSeconds + 0.1);
    EXPECT_GE(HazardTally::objectsMade() - before, 1);
    EXPECT_TRUE(traps->bbPlane);
}

TEST_F(Controllers, TheFireCycleStaysInItsBoundsAndNeverOverlapsTwoPairs) {
    auto* traps = engine.createObject("Arena")->addComponent<MapTraps3>();
    for (const Ref<Transform>& p : points(4)) traps->position.emplace_back(&p->gameObject());
    traps->traps = engine.createObject("Traps");
    traps->prefabSmallFire = bare("Small");
    traps->prefabBigFire = bare("Big");
    std::set<Transform*> pairs;
    for (int f = 0; f < 60 * 20; ++f) {
        engine.frame(kFrame);
        EXPECT_LE(alive(traps->traps->transform()), 4) << "frame " << f;
        if (traps->smallFire) {
            pairs.insert(traps->smallFire.get());
            EXPECT_LE(traps->smallFire->localScale().x, MapTraps3::kFullSize);
        }
        if (traps->bigFire) {
            EXPECT_LE(traps->bigFire->localScale().x, MapTraps3::kFullSize);
            EXPECT_GE(traps->bigFire->localScale().x, MapTraps3::kSmallestSize);
        }
    }
    EXPECT_GE(pairs.size(), 2u) << "the cycle repeats";
}

TEST_F(Controllers, FiresRemovedFromOutsideStartANewPair) {
    auto* traps = engine.createObject("Arena")->addComponent<MapTraps3>();
    for (const Ref<Transform>& p : points(3)) traps->position.emplace_back(&p->gameObject());
    traps->traps = engine.createObject("Traps");
    traps->prefabSmallFire = bare("Small");
    traps->prefabBigFire = bare("Big");
    engine.runFor(1.0);
    ASSERT_TRUE(traps->smallFire);
    engine.destroyChildren(traps->traps->transform());
    engine.frame(kFrame);
    engine.frame(kFrame);
    EXPECT_TRUE(traps->smallFire) << "a new pair once the old one is gone";
    EXPECT_EQ(alive(traps->traps->transform()), 2);
}

} // namespace
} // namespace ta
