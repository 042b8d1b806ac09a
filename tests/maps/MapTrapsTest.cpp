// The seven arenas' hazard controllers: distinct draws bounded by what an arena has, the towers'
// turn and the meteorite showers, the plane launches and their escorts, the fire cycle's bounds,
// the eruption waves, the gun towers' volleys and the snowball volleys.
#include "maps/ArenaHazards.h"

#include <set>

#include <gtest/gtest.h>

#include "maps/HazardPiece.h"
#include "maps/HazardTally.h"
#include "platform/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "state/GeneralScript.h"

namespace ta {
namespace {

// The fixed step of the tests, 60 frames a second. The time limits below allow one or two of these
// frames for rounding.
constexpr double kFrame = 1.0 / 60.0;

// A template of a bare hazard object, counted as the game's hazards are.
Prefab bare(const char* name) {
    return Prefab(name, [](GameObject& root) { root.addComponent<HazardPiece>(); });
}

// A bare hazard that flies as it is thrown, without falling.
Prefab flying(const char* name) {
    // The controllers throw by setting a velocity, so the template needs a body. Without gravity
    // the speed stays as thrown, and it can still be compared after a second of flight.
    return Prefab(name, [](GameObject& root) {
        root.addComponent<HazardPiece>();
        root.addComponent<Rigidbody>()->setUseGravity(false);
    });
}

// Base of the controller tests: a bare engine in a deathmatch with a cleared tally. The battle
// state is static and is put back at both ends.
struct Controllers : ::testing::Test {
    Engine engine;
    void SetUp() override {
        GeneralScript::restoreInitialValues();
        GeneralScript::setMode(BattleMode::Deathmatch);
        HazardTally::reset();
    }
    void TearDown() override { GeneralScript::restoreInitialValues(); }

    // Makes n points in a row, point i at i times the step, so no two share a place. A test can
    // then tell from an object's position which point it left from.
    std::vector<Ref<Transform>> points(int n, const glm::vec3& step = {3, 0, 0}) {
        std::vector<Ref<Transform>> out;
        for (int i = 0; i < n; ++i) {
            GameObject* p = engine.createObject("Point" + std::to_string(i));
            p->transform().setPosition(step * static_cast<float>(i));
            out.emplace_back(&p->transform());
        }
        return out;
    }
    // Counts the children that will outlast the frame. A destroyed object stays in its parent's
    // list until the frame ends, so childCount() alone would count it too.
    static int alive(const Transform& parent) {
        int n = 0;
        for (Transform* c : parent.children()) n += c->gameObject().destroyPending() ? 0 : 1;
        return n;
    }
};

// The number drawn is the smaller of the wanted and the available one, down to none from an empty
// arena. A draw that insisted on three different indices could never finish with only two to
// choose from.
TEST_F(Controllers, DistinctDrawsUseWhatTheArenaHas) {
    struct Case {
        int wanted, available, drawn;
    };
    for (const Case c : {Case{3, 5, 3}, Case{3, 3, 3}, Case{3, 2, 2}, Case{3, 1, 1}, Case{3, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.wanted) + " of " + std::to_string(c.available));
        auto* traps = engine.createObject("Arena")->addComponent<MapTraps2>();
        // The draws are random, so each case is repeated to give a double or an index out of range
        // a chance to appear.
        for (int round = 0; round < 20; ++round) {
            const std::vector<int> d = traps->drawDistinct(c.wanted, c.available);
            EXPECT_EQ(static_cast<int>(d.size()), c.drawn);
            // A set drops doubles, so equal sizes mean that all indices differ.
            EXPECT_EQ(std::set<int>(d.begin(), d.end()).size(), d.size());
            for (int i : d) EXPECT_TRUE(i >= 0 && i < c.available);
        }
    }
}

TEST_F(Controllers, StoneVolleysLeaveFromThreeDifferentPoints) {
    GameObject* arena = engine.createObject("Arena");
    auto* traps = arena->addComponent<MapTraps2>();
    // Five points for three stones, so the controller has to choose and could take one twice.
    traps->startPo = points(5);
    traps->Traps = engine.createObject("Traps");
    traps->prefabStones = bare("Stone");
    traps->checkMakeStones = true;
    engine.frame(kFrame);
    EXPECT_EQ(alive(traps->Traps->transform()), 3) << "one volley at start";
    // One frame more than the 2 s, since a sum of frame times may fall just short of them.
    engine.runFor(2.0 + kFrame);
    EXPECT_EQ(alive(traps->Traps->transform()), 6) << "and one every 2 s";
    std::set<float> xs;
    // New stones are added at the end, so children 3 to 5 are the second volley. The points differ
    // in x, and three different values mean three different points.
    for (int i = 3; i < 6; ++i) xs.insert(traps->Traps->transform().child(i)->position().x);
    EXPECT_EQ(xs.size(), 3u);
}

TEST_F(Controllers, TowersTurnAtSixtyDegreesASecondCarryingTheirBeams) {
    GameObject* arena = engine.createObject("Arena");
    auto* traps = arena->addComponent<MapTraps1>();
    GameObject* towers = engine.createObject("Traps");
    // A tower is a base and a head side by side, with the arm and the beam's mount below the head.
    // Only the head's branch carries the beam round.
    GameObject* tower = engine.createObject("Tower", &towers->transform());
    engine.createObject("Base", &tower->transform());
    GameObject* head = engine.createObject("Head", &tower->transform());
    GameObject* arm = engine.createObject("Arm", &head->transform());
    GameObject* mount = engine.createObject("Mount", &arm->transform());
    // The mount sits 3 units from the axis of the turn, so the angle can be read from where it has
    // moved to.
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
    // One frame turns the tower by 1 degree, so the 2 degrees allow for the first frame and for
    // rounding.
    EXPECT_NEAR(yaw, 90.0f, 2.0f);
}

TEST_F(Controllers, AShowerMakesFiveMeteoritesAndMarkersInsideTheArena) {
    auto* traps = engine.createObject("Arena")->addComponent<MapTraps1>();
    traps->prefabMeteorite = bare("Meteorite");
    traps->prefabSignalingTarget = bare("Marker");
    // Disabled, the controller makes nothing of its own accord, and each count comes from the
    // direct call alone.
    traps->setEnabled(false);
    for (int shower = 0; shower < 20; ++shower) {
        const int before = HazardTally::objectsMade();
        traps->MeteoriteShower();
        // Every meteorite brings a marker, so a shower of five makes ten objects.
        EXPECT_EQ(HazardTally::objectsMade() - before, 2 * MapTraps1::kShowerSize);
    }
    int meteorites = 0;
    for (GameObject* o : engine.rootObjects()) {
        // Objects made from a template carry its name with "(Clone)" added. The markers are passed
        // over, as only the meteorites have a height to check.
        if (o->name() != "Meteorite(Clone)") continue;
        ++meteorites;
        const glm::vec3 p = o->transform().position();
        EXPECT_TRUE(p.x >= -15 && p.x <= 14 && p.z >= -15 && p.z <= 14 && p.y >= 15 && p.y <= 18);
    }
    // Guards the loop above: if no name matched, its position checks would never have run.
    EXPECT_EQ(meteorites, 20 * MapTraps1::kShowerSize);
}

// With two or more lanes every third launch sends two planes. With a single lane there is no
// neighbour, so the third launch sends one plane like the others.
TEST_F(Controllers, EveryThirdLaunchIsAPairInNeighbouringLanes) {
    struct Case {
        int lanes;
        std::vector<int> planesPerLaunch;
    };
    const Case cases[] = {{5, {1, 1, 2, 1, 1, 2}}, {2, {1, 1, 2}}, {1, {1, 1, 1, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lanes);
        auto* traps = engine.createObject("Arena")->addComponent<MapTraps4>();
        // Keeps the controller from launching by itself, so that the launches can be counted one
        // by one.
        traps->setEnabled(false);
        traps->fireBombs = points(c.lanes, {0, 0, 5});
        traps->traps = &engine.createObject("Traps")->transform();
        traps->prefabBombPlane = bare("Plane");
        for (size_t launch = 0; launch < c.planesPerLaunch.size(); ++launch) {
            const int before = traps->traps->childCount();
            traps->MakeBombPlane();
            EXPECT_EQ(traps->traps->childCount() - before, c.planesPerLaunch[launch]) << "launch " << launch + 1;
            if (c.planesPerLaunch[launch] == 2) {
                // The second plane takes the next lane up, except beside the last lane, where it
                // takes the one below. With five lanes, lane 2 is paired with 3 and lane 4 with 3.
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
    // The plane goes before its flight is over, so the controller loses the object it was
    // following and has to carry on by time.
    engine.destroy(traps->bbPlane.get());
    const int before = HazardTally::objectsMade();
    // A full flight and a little more, after which the next plane must have come although the last
    // one never arrived.
    engine.runFor(MapTraps4::kFlightSeconds + 0.1);
    EXPECT_GE(HazardTally::objectsMade() - before, 1);
    EXPECT_TRUE(traps->bbPlane);
}

// Steps through 20 s frame by frame and checks the bounds in each one, since a fire that is too
// large or a pair too many might show for a single frame only.
TEST_F(Controllers, TheFireCycleStaysInItsBoundsAndNeverOverlapsTwoPairs) {
    auto* traps = engine.createObject("Arena")->addComponent<MapTraps3>();
    for (const Ref<Transform>& p : points(4)) traps->position.emplace_back(&p->gameObject());
    traps->traps = engine.createObject("Traps");
    traps->prefabSmallFire = bare("Small");
    traps->prefabBigFire = bare("Big");
    std::set<Transform*> pairs;
    for (int f = 0; f < 60 * 20; ++f) {
        engine.frame(kFrame);
        // Fires already destroyed in this frame are not counted, so the limit holds for what is
        // really burning.
        EXPECT_LE(alive(traps->traps->transform()), 4) << "frame " << f;
        // Both references are empty during parts of the cycle, so each is tested before its size
        // is read.
        if (traps->smallFire) {
            // The pointers are only compared, never followed, so it does no harm that earlier
            // fires are gone by now.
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

// The fires are taken away in the middle of their growth, as when something else clears the arena.
// The controller must notice the empty references and begin again instead of waiting for fires
// that no longer exist.
TEST_F(Controllers, FiresRemovedFromOutsideStartANewPair) {
    auto* traps = engine.createObject("Arena")->addComponent<MapTraps3>();
    for (const Ref<Transform>& p : points(3)) traps->position.emplace_back(&p->gameObject());
    traps->traps = engine.createObject("Traps");
    traps->prefabSmallFire = bare("Small");
    traps->prefabBigFire = bare("Big");
    engine.runFor(1.0);
    ASSERT_TRUE(traps->smallFire);
    engine.destroyChildren(traps->traps->transform());
    // Two frames: one in which the old fires go and one for the controller to act on it.
    engine.frame(kFrame);
    engine.frame(kFrame);
    EXPECT_TRUE(traps->smallFire) << "a new pair once the old one is gone";
    EXPECT_EQ(alive(traps->traps->transform()), 2);
}

// Four volcanoes 10 units apart and 5 up, each with two vents and an eruption as its children. The
// base set-up runs first because it resets the mode and the tally. The balls fly without gravity
// and collect below one parent.
struct Volcanoes : Controllers {
    MapTraps5* traps = nullptr;
    void SetUp() override {
        Controllers::SetUp();
        traps = engine.createObject("Arena")->addComponent<MapTraps5>();
        traps->traps = engine.createObject("Traps");
        traps->prefabStone = flying("Lava");
        for (int i = 0; i < 4; ++i) {
            GameObject* v = engine.createObject("Volcano" + std::to_string(i));
            v->transform().setPosition({10.0f * static_cast<float>(i), 5, 0});
            for (const char* part : {"Vent1", "Vent2", "Eruption"}) engine.createObject(part, &v->transform());
            traps->volcano.emplace_back(&v->transform());
        }
    }
    // The balls in the order they were thrown, which lets a test tell the first wave from the
    // second by index.
    std::vector<GameObject*> balls() const {
        std::vector<GameObject*> out;
        for (Transform* c : traps->traps->transform().children())
            if (!c->gameObject().destroyPending()) out.push_back(&c->gameObject());
        return out;
    }
};

TEST_F(Volcanoes, TheSecondWaveIsUntaggedAndSlowerInACampaignLevel) {
    struct Case {
        BattleMode mode;
        const char* firstTag;
    };
    for (const Case c : {Case{BattleMode::Campaign, "ShellPlayer"}, Case{BattleMode::Deathmatch, "Untagged"}}) {
        SCOPED_TRACE(c.firstTag);
        GeneralScript::setMode(c.mode);
        // No frame passes between the cases, so the balls of the last case are cleared by hand
        // before the next eight are counted.
        engine.destroyChildren(traps->traps->transform(), true);
        traps->FirstWave();
        traps->SecondWave();
        const std::vector<GameObject*> all = balls();
        ASSERT_EQ(all.size(), 8u) << "one ball a volcano in each wave";
        for (size_t i = 0; i < all.size(); ++i) {
            // Four volcanoes with one ball each make balls 0 to 3 the first wave and 4 to 7 the
            // second.
            const bool first = i < 4;
            EXPECT_EQ(all[i]->tag(), first ? c.firstTag : "Untagged") << i;
            // No frame has run since the throw, so this is the speed the ball was given.
            EXPECT_NEAR(glm::length(all[i]->getComponent<Rigidbody>()->velocity()),
                        first ? MapTraps5::kFirstWaveSpeed : MapTraps5::kSecondWaveSpeed, 1e-3f);
            EXPECT_FLOAT_EQ(all[i]->transform().localScale().x, MapTraps5::kBallScale);
        }
    }
}

// Watches 12 s of play and works out the waves from the growth of the tally, without looking at
// the controller's timers.
TEST_F(Volcanoes, AnEruptionEveryThreeSecondsItsSecondWaveAtMostTwoAndAHalfLater) {
    std::vector<double> waves;  // when each wave of four balls came
    int made = HazardTally::objectsMade();
    for (int f = 1; f <= 60 * 12; ++f) {
        engine.frame(kFrame);
        const int now = HazardTally::objectsMade();
        // Both waves of an eruption may come in the same frame. The tally then grows by eight, and
        // the time is entered twice.
        for (int wave = 0; wave < (now - made) / 4; ++wave) waves.push_back(f * kFrame);
        EXPECT_EQ((now - made) % 4, 0) << "a wave throws from all four volcanoes at once";
        made = now;
    }
    // Three eruptions with both their waves fit into the 12 s: the third comes at about 9 s and
    // its second wave by 11.5 s.
    ASSERT_GE(waves.size(), 6u);
    EXPECT_NEAR(waves[0], MapTraps5::kEruptionSeconds, 2 * kFrame);
    // Even entries are first waves and odd ones second waves. That order holds because the longest
    // delay, 2.5 s, is shorter than the 3 s between eruptions. The condition leaves out a last
    // eruption whose second wave is still to come.
    for (size_t i = 0; i + 1 < waves.size(); i += 2) {
        // The timer restarts from zero on the frame it runs out: a frame's share is lost each time.
        if (i >= 2) {
            EXPECT_NEAR(waves[i] - waves[i - 2], MapTraps5::kEruptionSeconds, 2 * kFrame) << "eruption " << i / 2;
        }
        EXPECT_GE(waves[i + 1], waves[i]);
        EXPECT_LE(waves[i + 1], waves[i] + MapTraps5::kMostSecondWaveDelay + 2 * kFrame);
    }
}

TEST_F(Volcanoes, LaunchAnglesStayInTheirDrawnRanges) {
    // The fields keep the last volcano's angles: its draws exclude their upper bounds.
    std::set<int> firstPitch, secondYaw;
    // Each round shows one draw of each angle out of 30 whole values. After 400 rounds the chance
    // of never having seen a given end value is about one in a million.
    for (int i = 0; i < 400; ++i) {
        traps->FirstWave();
        traps->SecondWave();
        EXPECT_EQ(traps->rdY1, 40);
        EXPECT_EQ(traps->rdX2, 30);
        firstPitch.insert(traps->rdX1);
        secondYaw.insert(traps->rdY2);
        engine.destroyChildren(traps->traps->transform(), true);
    }
    // The set is sorted, so its first and last entries are the smallest and largest draw. Both
    // ends must appear exactly, which catches a range that is too narrow as well as one that is
    // too wide.
    EXPECT_EQ(*firstPitch.begin(), 0);
    EXPECT_EQ(*firstPitch.rbegin(), 29);
    EXPECT_EQ(*secondYaw.begin(), -10);
    EXPECT_EQ(*secondYaw.rbegin(), 19);
}

// Two towers fire for a second in each case. The index changes only the speed of the bullets: 25
// for 2 and 4, 10 for 3, and 15 for 5 and 0. The number of shots stays the same.
TEST_F(Controllers, GunTowersFireAtTheSpeedTheirIndexPicks) {
    struct Case {
        int numIndex;
        float speed;
    };
    for (const Case c : {Case{2, 25}, Case{3, 10}, Case{5, 15}, Case{4, 25}, Case{0, 15}}) {
        SCOPED_TRACE(c.numIndex);
        GameObject* arena = engine.createObject("Arena");
        auto* traps = arena->addComponent<MapTraps6>();
        GameObject* towers = engine.createObject("Traps");
        for (int t = 0; t < 2; ++t) {
            GameObject* tower = engine.createObject("Tower", &towers->transform());
            engine.createObject("Base", &tower->transform());
            GameObject* head = engine.createObject("Head", &tower->transform());
            GameObject* barrel = engine.createObject("Barrel", &head->transform());
            // The muzzle is put 2 units in front of the barrel at the end of the chain base, head,
            // barrel, muzzle.
            engine.createObject("Muzzle", &barrel->transform())->transform().setLocalPosition({0, 0, 2});
        }
        traps->traps = &towers->transform();
        traps->prefabBullet = flying("Bullet");
        traps->numIndex = c.numIndex;
        const int before = HazardTally::objectsMade();
        // The fifth volley is due at 1.0 s, and the extra frame makes sure it is reached when the
        // frame times add up to slightly less.
        engine.runFor(1.0 + kFrame);
        EXPECT_FLOAT_EQ(traps->speed, MapTraps6::kTurnSpeed);
        EXPECT_EQ(HazardTally::objectsMade() - before, 2 * 5) << "every tower every 0.2 s";
        int bullets = 0;
        // The bullets are looked for among the root objects, as they do not hang below the towers
        // and so do not turn with them.
        for (GameObject* o : engine.rootObjects()) {
            if (o->name() != "Bullet(Clone)" || o->destroyPending()) continue;
            ++bullets;
            EXPECT_NEAR(glm::length(o->getComponent<Rigidbody>()->velocity()), c.speed, 1e-3f);
            // Destroyed once counted, so that the next case finds only its own bullets.
            engine.destroy(o);
        }
        EXPECT_EQ(bullets, 10);
        // The controller and its towers go as well, or they would go on firing during the next
        // case and spoil its count.
        engine.destroy(arena);
        engine.destroy(towers);
        engine.frame(kFrame);
    }
}

// A volley has three balls, or as many as there are starting points if there are fewer. Within a
// volley no two balls share a point or a speed.
TEST_F(Controllers, SnowballVolleysStartAtThreePointsWithThreeSpeeds) {
    struct Case {
        int points, balls;
    };
    for (const Case c : {Case{6, 3}, Case{3, 3}, Case{2, 2}}) {
        SCOPED_TRACE(c.points);
        auto* traps = engine.createObject("Arena")->addComponent<MapTraps7>();
        traps->setEnabled(false);
        traps->startPo = points(c.points);
        traps->traps = engine.createObject("Traps");
        traps->prefabStones = flying("Snow");
        // Points and speeds are drawn at random, so 30 volleys give a repeated one the chance to
        // show. Each starts by clearing the last, as no frame runs in between.
        for (int volley = 0; volley < 30; ++volley) {
            engine.destroyChildren(traps->traps->transform(), true);
            traps->MakeSnowBalls();
            // Sets drop equal values, so their sizes count the different points and speeds. A
            // shared point or speed would make a set smaller than the number of balls.
            std::set<float> xs, speeds;
            for (Transform* b : traps->traps->transform().children()) {
                if (b->gameObject().destroyPending()) continue;
                xs.insert(b->position().x);
                speeds.insert(glm::length(b->gameObject().getComponent<Rigidbody>()->velocity()));
            }
            EXPECT_EQ(static_cast<int>(xs.size()), c.balls);
            EXPECT_EQ(static_cast<int>(speeds.size()), c.balls);
            // The speeds are compared exactly, which works because they are read straight after
            // the throw, before a physics step could change them.
            for (float v : speeds) EXPECT_TRUE(v == 13 || v == 15 || v == 18 || v == 20) << v;
        }
    }
}

} // namespace
} // namespace ta
