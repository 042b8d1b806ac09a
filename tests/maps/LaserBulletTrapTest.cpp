// The laser towers' beam: one damage per sixtieth of a second of contact whatever the frame
// rate, zero-damage calls under a timed shield, nothing from a beam of no length, and the same
// burns headless, where it casts its ray only with a tank of the battle near it.
#include "maps/LaserBulletTrap.h"

#include <vector>

#include <gtest/gtest.h>

#include "../state/TestBattle.h"

#include "combat/HitTarget.h"
#include "platform/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "state/GeneralScript.h"

namespace ta {
namespace {

// A tank's health that writes down every call of its damage entry.
class RecordingTarget : public HitTarget {
public:
    // Holds one entry for each call, zeros included, so the tests can tell a hit for nothing from
    // no hit at all.
    std::vector<int> calls;
    // The shields the target reports. A test raises one by writing here before it runs the engine.
    HitShields up;

    void takeHit(int amount, Transform*) override { calls.push_back(amount); }
    HitShields shields() const override { return up; }
    void useUpOneHitShield() override { up.oneHit = false; }
    // Health stays at 1000 and the target is never dead, so no amount of damage can stop the beam
    // from hitting it during a run.
    int currentHealth() const override { return 1000; }
    int startingHealth() const override { return 1000; }
    bool dead() const override { return false; }

    // The sum of all calls. It stays 0 under a shield even though calls keep coming in.
    int dealt() const {
        int sum = 0;
        for (int c : calls) sum += c;
        return sum;
    }

protected:
    void setCurrentHealth(int) override {}
};

// One tank in front of one beam. The beam starts at the origin's x and z and runs along +z at half
// the tank's height. The box is 2 units deep around z = 5, so its near face is at 4: a length of
// 10 reaches it and a length of 3 does not.
struct LaserRange {
    Engine engine;
    RecordingTarget* target = nullptr;
    LaserBulletTrap* beam = nullptr;

    explicit LaserRange(const char* tag = "Player", float length = 10) {
        // The battle state is static, so it is put back before the range is built and again when
        // it goes. Otherwise the mode would leak into other tests.
        GeneralScript::restoreInitialValues();
        GeneralScript::setMode(BattleMode::Deathmatch);
        GameObject* tank = engine.createObject("Tank");
        tank->setTag(tag);
        tank->transform().setPosition({0, 0.5f, 5});
        tank->addComponent<BoxCollider>()->setSize({2, 1, 2});
        // A kinematic body does not fall, so the tank stays in the beam for the whole run.
        tank->addComponent<Rigidbody>()->setIsKinematic(true);
        target = tank->addComponent<RecordingTarget>();
        GameObject* b = engine.createObject("Beam");
        b->transform().setPosition({0, 0.5f, 0});
        beam = b->addComponent<LaserBulletTrap>();
        beam->maxDistance = length;
    }
    ~LaserRange() { GeneralScript::restoreInitialValues(); }
};

// A second holds 60 ticks whatever the frame rate. At 30 frames a second a frame must deal two
// ticks, and at 144 many frames must deal none.
TEST(LaserBulletTrapTest, OneSecondOfContactDealsSixtyAtAnyFrameRate) {
    for (int fps : {30, 60, 120, 144}) {
        SCOPED_TRACE(fps);
        LaserRange range;
        // The tolerance is one frame's worth of ticks plus a half: 2.5 at 30 frames a second, but
        // only about 0.92 at 144, where the whole number dealt must be exactly 60.
        range.engine.runFor(1.0, 1.0 / fps);
        // A sum of frame times meets the second within one frame.
        EXPECT_NEAR(range.target->dealt(), 60, 60.0 / fps + 0.5);
        // Ticks that fall due together arrive as separate calls of 1, not as one larger hit.
        for (int c : range.target->calls) EXPECT_EQ(c, 1);
    }
}

TEST(LaserBulletTrapTest, AtSixtyFramesASecondItHitsOncePerFrame) {
    LaserRange range;
    range.engine.frame(1.0 / 60);  // the physics world sees the tank from the first step on
    // Calls made during the first frame are left out, so only the growth from here on counts.
    const size_t before = range.target->calls.size();
    for (int f = 0; f < 30; ++f) {
        range.engine.frame(1.0 / 60);
        EXPECT_EQ(range.target->calls.size(), before + static_cast<size_t>(f) + 1) << "frame " << f;
    }
}

TEST(LaserBulletTrapTest, ALongFrameDealsAFewTicksAtMost) {
    LaserRange range;
    range.engine.frame(1.0 / 60);
    const size_t before = range.target->calls.size();
    // A quarter of a second holds 15 ticks, but a single frame may deal no more than
    // kMaxTicksPerFrame of them, so a stall does not burn a tank in one go.
    range.engine.frame(0.25);
    EXPECT_LE(range.target->calls.size() - before, static_cast<size_t>(LaserBulletTrap::kMaxTicksPerFrame));
}

TEST(LaserBulletTrapTest, UnderTheTimedShieldEveryTickIsAZeroCall) {
    for (const char* tag : {"Player", "CompetitorMode1"}) {
        SCOPED_TRACE(tag);
        LaserRange range(tag);
        range.target->up.timed = true;
        range.engine.runFor(0.5);
        // Half a second holds 30 ticks; one is allowed to be missing at the start of the run. The
        // calls must keep coming although each deals 0.
        EXPECT_GE(range.target->calls.size(), 29u);
        EXPECT_EQ(range.target->dealt(), 0);
    }
}

// The tag and the length each decide alone: the first five cases differ only in tag, and the last
// two take a tank that burns and shorten the beam. Any call within 0.2 s counts as burnt.
TEST(LaserBulletTrapTest, WhatItBurnsAndWhatItDoesNot) {
    struct Case {
        const char* tag;
        float length;
        bool burnt;
    };
    const Case cases[] = {{"Player", 10, true},          {"CompetitorMode1", 10, true}, {"CompetitorMode2", 10, true},
                          {"CompetitorMode0", 10, false}, {"Untagged", 10, false},       {"Player", 3, false},
                          {"Player", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " at length " + std::to_string(c.length));
        LaserRange range(c.tag, c.length);
        range.engine.runFor(0.2);
        EXPECT_EQ(!range.target->calls.empty(), c.burnt);
    }
}

// The beam's tank sits in a running battle's competitor container, where the battles keep them.
struct BattleLaserRange {
    Engine engine;
    RecordingTarget* target = nullptr;

    // The engine takes its config when it is constructed, so the config is made by a lambda called
    // on the spot in the initializer list. Setting unseen in the body would come too late.
    BattleLaserRange(bool unseen, const glm::vec3& tankAt) : engine([&] {
        EngineConfig c;
        c.unseen = unseen;
        return c;
    }()) {
        GeneralScript::restoreInitialValues();
        GeneralScript::setMode(BattleMode::Deathmatch);
        GameObject* battle = engine.createObject("Battle");
        GameObject* competitors = engine.createObject("CompetitorNT", &battle->transform());
        // The battle must point to the container, because headless the beam looks for a nearby
        // tank of the battle before it casts its ray.
        battle->addComponent<ta::testing::TestBattle>()->competitorNT = competitors;
        GameObject* tank = engine.createObject("Tank", &competitors->transform());
        tank->setTag("CompetitorMode1");
        tank->transform().setPosition(tankAt);
        tank->addComponent<BoxCollider>()->setSize({2, 1, 2});
        tank->addComponent<Rigidbody>()->setIsKinematic(true);
        target = tank->addComponent<RecordingTarget>();
        GameObject* b = engine.createObject("Beam");
        b->transform().setPosition({0, 0.5f, 0});
        b->addComponent<LaserBulletTrap>();
    }
    ~BattleLaserRange() { GeneralScript::restoreInitialValues(); }
};

TEST(LaserBulletTrapTest, HeadlessItBurnsExactlyAsDrawn) {
    struct Case {
        const char* name;
        glm::vec3 tankAt;
        bool burnt;
    };
    // The tank is 2 units wide, so at x = 0.9 its side spans -0.1 to 1.9 and just crosses the beam
    // at 0. At x = 3 it begins at 2 and is missed. This case catches a nearness check that looks
    // at the tank's centre only.
    const Case cases[] = {{"on the beam", {0, 0.5f, 5}, true},
                          {"its side across the beam", {0.9f, 0.5f, 8}, true},
                          {"beside the beam", {3, 0.5f, 5}, false},
                          {"behind the tower", {0, 0.5f, -4}, false},
                          {"beyond the beam's end", {0, 0.5f, 14}, false},
                          {"far off", {30, 0.5f, 30}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Indexed by unseen: 0 holds the calls of the drawn run, 1 those of the headless one.
        std::vector<int> calls[2];
        for (bool unseen : {false, true}) {
            BattleLaserRange range(unseen, c.tankAt);
            range.engine.runFor(0.5);
            calls[unseen] = range.target->calls;
        }
        EXPECT_EQ(!calls[0].empty(), c.burnt);
        // Compares the number of calls and each amount, so a headless run that starts a tick late
        // or skips one fails too.
        EXPECT_EQ(calls[1], calls[0]);
    }
}

} // namespace
} // namespace ta
