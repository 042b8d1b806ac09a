// The competitor's cannon: its cadence, the volley pattern, the hold while a skill shot is
// pending, the split shell, the homing shell's target, the laser, and what it writes on bullets.
#include <gtest/gtest.h>

#include "CompetitorKit.h"
#include "battle/GameManager.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "player/CannonRoutines.h"
#include "player/TankShooting.h"
#include "projectiles/FxBullet.h"

namespace ta {
namespace {

using aitest::kFrame;

// Counts the bullets made and remembers the last ones.
struct ShellProbe : Component {
    // The list is static and outlives each test's engine, so SetUp has to clear it. It grows by
    // one for every probe that wakes and doesn't shrink when a shell is destroyed, which lets the
    // fixture count shots by comparing sizes.
    inline static std::vector<Ref<GameObject>> made;
    void awake() override { made.emplace_back(&gameObject()); }
};

// A probe has no gravity, so nothing here bends its flight and a test can compare its velocity
// with the launch speed. FxBullet1 is optional because only the test of what a bullet carries
// reads it.
Prefab probeShell(bool withEffect) {
    return Prefab("ProbeShell", [withEffect](GameObject& root) {
        Rigidbody* body = root.addComponent<Rigidbody>();
        body->setUseGravity(false);
        root.addComponent<SphereCollider>()->setIsTrigger(true);
        if (withEffect) root.addComponent<FxBullet1>();
        root.addComponent<ShellProbe>();
        root.setTag("Untagged");
    });
}

// Base of the cannon tests: an engine with a battle, a player's tank and the templates, to which
// makeShooter adds competitors. The member order matters: state is built before engine and
// destroyed after it.
struct CompetitorShootingFixture : ::testing::Test {
    aitest::CleanState state;
    Engine engine;
    GameManager* gm = nullptr;
    GameObject* assets = nullptr;
    GameObject* playerTank = nullptr;

    void SetUp() override {
        ShellProbe::made.clear();
        GeneralScript::setMode(BattleMode::Deathmatch);
        GameObject* main = engine.createObject("MainGame");
        gm = main->addComponent<GameManager>();  // only its target list and effects container are used
        assets = engine.createObject("AssetsNT", &main->transform());
        gm->assetsNT = assets;
        playerTank = engine.createObject("PlayerTank");
        playerTank->setTag("Player");
        TankShooting* playerCannon = engine.createObject("PlayerCannon")->addComponent<TankShooting>();
        // makeShooter gives the competitor no shell templates, so the probes its shots make come
        // from this list on the player's cannon. Only entry 0 carries FxBullet1, hence a test that
        // reads that component must use type 0.
        for (int t = 0; t < 10; ++t) playerCannon->bullet.push_back(probeShell(t == 0));
    }

    // A competitor of bullet type `type` with five muzzles fanned 10 degrees apart.
    CompetitorShooting* makeShooter(int type, const glm::vec3& at = {0, 0, 0}) {
        CompetitorShooting* cannon = nullptr;
        engine.build([&] {
            aitest::MiniTank t = aitest::miniTankLayout(engine, "Competitor");
            t.root->transform().setPosition(at);
            GameObject* group = engine.createObject("FirePoints", &t.turret->transform());
            // Muzzle i stands at x = 0.5 * i, so the five lie at 0, 0.5, 1, 1.5 and 2, all 1.5
            // ahead of the turret.
            for (int i = 0; i < 5; ++i) {
                GameObject* m = engine.createObject("FirePoint" + std::to_string(i), &group->transform());
                m->transform().setLocalPosition({0.5f * static_cast<float>(i), 0.5f, 1.5f});
            }
            cannon = t.turret->addComponent<CompetitorShooting>();
            cannon->idTank = type;
            cannon->pickBullet = type;
            cannon->itTank = &t.root->transform();
            // Only the slot of this type is filled and the other nine stay null, so a cannon made
            // here can fire from its own type's group alone.
            cannon->fireTransform.resize(10);
            cannon->fireTransform[static_cast<size_t>(type)] = &group->transform();
        });
        return cannon;
    }

    // Frames (from now) at which shots came, over `frames` frames.
    std::vector<int> shotFrames(int frames) {
        std::vector<int> at;
        size_t seen = ShellProbe::made.size();
        for (int f = 1; f <= frames; ++f) {
            engine.frame(kFrame);
            // Frames count from 1. A volley made within one frame gives one entry, whatever its
            // number of shells.
            if (ShellProbe::made.size() > seen) at.push_back(f);
            seen = ShellProbe::made.size();
        }
        return at;
    }
    // Bullets made by each shot, over `frames` frames.
    std::vector<size_t> bulletsPerShot(int frames) {
        std::vector<size_t> out;
        size_t seen = ShellProbe::made.size();
        for (int f = 0; f < frames; ++f) {
            engine.frame(kFrame);
            // The entry is the growth within that frame, so a volley of five gives 5 and a frame
            // without a shot gives nothing.
            if (ShellProbe::made.size() > seen) out.push_back(ShellProbe::made.size() - seen);
            seen = ShellProbe::made.size();
        }
        return out;
    }
};

// ---------------------------------------------------------------------------------------------
// Cadence
// ---------------------------------------------------------------------------------------------
TEST_F(CompetitorShootingFixture, TypeZeroFiresEveryHalfSecondAndTwiceAsOftenWithQuickReload) {
    CompetitorShooting* cannon = makeShooter(0);
    // With gaps of 30 or 31 frames the fifth shot comes by frame 155 and the sixth not before 180,
    // so 160 frames hold exactly five.
    const std::vector<int> normal = shotFrames(160);
    ASSERT_EQ(normal.size(), 5u);
    // Strictly more than 0.5 s of summed frame times: the 30th or 31st frame of 1/60 s.
    EXPECT_NEAR(normal[0], 30.5, 0.5) << "the first shot waits one interval";
    for (size_t i = 1; i < normal.size(); ++i) EXPECT_NEAR(normal[i] - normal[i - 1], 30.5, 0.5);

    cannon->checkLatenciesCpt = true;
    // The timer still holds the frames since the fifth normal shot, so the first quick gap is
    // shorter than the rest. The loop below therefore compares only shots that follow another
    // quick one.
    const std::vector<int> quick = shotFrames(160);
    ASSERT_GE(quick.size(), 9u);
    for (size_t i = 1; i < quick.size(); ++i) EXPECT_NEAR(quick[i] - quick[i - 1], 15.5, 0.5);
}

TEST_F(CompetitorShootingFixture, APendingSkillShotHoldsTheCannonAndItsTimer) {
    CompetitorShooting* cannon = makeShooter(0);
    // Twenty frames are a third of a second, short of the first shot at frame 30 or 31. That
    // leaves 10 or 11 frames for after the hold, which is the 10.5 give or take 0.5 expected
    // below.
    for (int i = 0; i < 20; ++i) engine.frame(kFrame);
    const float before = cannon->time;
    cannon->isPerCptSkill = true;
    EXPECT_TRUE(shotFrames(120).empty());
    EXPECT_FLOAT_EQ(cannon->time, before);
    cannon->isPerCptSkill = false;
    const std::vector<int> after = shotFrames(40);
    ASSERT_FALSE(after.empty());
    EXPECT_NEAR(after[0], 10.5, 0.5) << "the interval goes on from where it stopped";
}

TEST_F(CompetitorShootingFixture, TypeSevenFiresSingleSingleVolley) {
    // The window is 7 * 61 = 427 frames. At 60 or 61 frames a shot the seventh comes by frame 427
    // and an eighth not before 480.
    makeShooter(7);
    // One shot a second: seven shots in a little over seven seconds.
    EXPECT_EQ(bulletsPerShot(7 * 61), (std::vector<size_t>{1, 1, 5, 1, 1, 5, 1}));
}

TEST_F(CompetitorShootingFixture, MuzzleCountsOfTheSpreadAndTripleTypes) {
    struct Case {
        int type;
        size_t bullets;
    };
    for (const Case& c : {Case{2, 5}, Case{4, 3}, Case{5, 3}, Case{3, 1}, Case{1, 1}}) {
        ShellProbe::made.clear();
        CompetitorShooting* cannon = makeShooter(c.type);
        const std::vector<size_t> shots = bulletsPerShot(100);
        ASSERT_FALSE(shots.empty()) << "type " << c.type;
        EXPECT_EQ(shots[0], c.bullets) << "type " << c.type;
        // Without this the previous case's cannon would go on firing and its shells would be
        // counted in the next case.
        engine.destroy(&cannon->itTank->gameObject());
    }
}

// ---------------------------------------------------------------------------------------------
// What a competitor's bullet carries
// ---------------------------------------------------------------------------------------------
TEST_F(CompetitorShootingFixture, BulletsAreMarkedAsTheCompetitorsAndNeverThePlayers) {
    for (bool boss : {false, true}) {
        ShellProbe::made.clear();
        CompetitorShooting* cannon = makeShooter(0);
        cannon->isBoss = boss;
        // The first shot comes at frame 30 or 31 and the second not before 60, so 32 frames give
        // exactly one bullet to inspect.
        bulletsPerShot(32);
        ASSERT_EQ(ShellProbe::made.size(), 1u);
        GameObject& bullet = *ShellProbe::made[0];
        EXPECT_NE(bullet.tag(), "ShellPlayer");
        EXPECT_EQ(bullet.transform().parent(), &assets->transform());
        FxBullet1* fx = bullet.getComponent<FxBullet1>();
        ASSERT_NE(fx, nullptr);
        EXPECT_FALSE(fx->isPlayer);
        EXPECT_EQ(fx->idTank, 0);
        EXPECT_EQ(fx->bossBullet, boss);
        const glm::vec3 v = bullet.getComponent<Rigidbody>()->velocity();
        EXPECT_NEAR(glm::length(v), 15 * 2, 0.01f) << "launch force x factor 2";
        engine.destroy(&cannon->itTank->gameObject());
        engine.frame(kFrame);
    }
}

// ---------------------------------------------------------------------------------------------
// Shells steered after launch
// ---------------------------------------------------------------------------------------------
TEST_F(CompetitorShootingFixture, TheSplitShellSplitsSevenUnitsOutIntoThreeHalfSizeShellsFromTheTank) {
    CompetitorShooting* cannon = makeShooter(6);
    // Frame 45 or 46 is the first past 0.75 s, so one shell is out and it has flown for a frame at
    // most.
    bulletsPerShot(46);  // 0.75 s
    ASSERT_EQ(ShellProbe::made.size(), 1u);
    // A copy of the handle, not a reference into the list: the split adds three entries, which may
    // move the vector's storage.
    Ref<GameObject> first = ShellProbe::made[0];
    // 24 units a second: 7 units in under a third of a second.
    for (int i = 0; i < 25 && first; ++i) engine.frame(kFrame);
    EXPECT_FALSE(first);
    // One shell plus its three parts. The wait was at most 25 frames, less than the 45 the cannon
    // needs for its next regular shot, so no other shell can be among them.
    ASSERT_EQ(ShellProbe::made.size(), 4u);
    for (size_t i = 1; i < 4; ++i) {
        GameObject& s = *ShellProbe::made[i];
        EXPECT_EQ(s.transform().localScale(), glm::vec3(0.5f));
        // Parts born where the first shell split would be about 7 units away, so a limit of 4
        // tells the two starting points apart.
        EXPECT_LT(glm::distance(s.transform().position(), cannon->itTank->position()), 4.0f) << "launched at the tank";
    }
}

TEST_F(CompetitorShootingFixture, ASplitShellGoneBeforeSevenUnitsNeverSplits) {
    makeShooter(6);
    bulletsPerShot(46);
    ASSERT_EQ(ShellProbe::made.size(), 1u);
    engine.destroy(ShellProbe::made[0].get());
    // Thirty frames go past the 18 or so in which the shell would have covered 7 units, yet end
    // before the next regular shot at 45.
    bulletsPerShot(30);
    EXPECT_EQ(ShellProbe::made.size(), 1u);
}

TEST_F(CompetitorShootingFixture, TheHomingShellChasesTheNearestOtherLiveTankThePlayerIncluded) {
    CompetitorShooting* cannon = makeShooter(8);
    GameObject* near = engine.createObject("NearCompetitor");
    GameObject* asNear = engine.createObject("AsNearCompetitor");
    GameObject* inactive = engine.createObject("InactiveCompetitor");
    struct Case {
        const char* what;
        glm::vec3 player, near, asNear, inactive;
        Transform* expected;
    };
    const Case cases[] = {
        {"the player is nearest", {0, 0, 5}, {0, 0, 9}, {0, 0, 12}, {0, 0, 1}, &playerTank->transform()},
        {"a competitor is nearest", {0, 0, 20}, {4, 0, 0}, {0, 0, 12}, {0, 0, 1}, &near->transform()},
        {"of two as near the later wins", {0, 0, 20}, {6, 0, 0}, {-6, 0, 0}, {0, 0, 1}, &asNear->transform()},
    };
    inactive->setActive(false);
    // The shooter's own tank is in the list at distance 0, so each case also shows that the search
    // leaves it out. In the last case both competitors are 6 units away, and asNear wins because
    // it stands later in this list.
    gm->targetTank = {&playerTank->transform(), cannon->itTank.get(), &near->transform(), &asNear->transform()};
    for (const Case& c : cases) {
        playerTank->transform().setPosition(c.player);
        near->transform().setPosition(c.near);
        asNear->transform().setPosition(c.asNear);
        inactive->transform().setPosition(c.inactive);
        // Called directly, so each case gets a fresh search without waiting for the cadence.
        cannon->Fire9();
        EXPECT_EQ(cannon->tankNear.get(), c.expected) << c.what;
    }
    // The list now holds an inactive tank, the shooter itself and two null entries. The target
    // left by the last case must be cleared too, not kept when nothing is found.
    gm->targetTank = {&inactive->transform(), cannon->itTank.get(), nullptr, nullptr};
    cannon->Fire9();
    EXPECT_FALSE(cannon->tankNear) << "no other live tank: none";
}

TEST_F(CompetitorShootingFixture, TheHomingShellTurnsTowardsItsTargetOnceClearOfTheTank) {
    CompetitorShooting* cannon = makeShooter(8);
    playerTank->transform().setPosition({15, 0, 3});  // off to the right of the turret's aim
    gm->targetTank = {&playerTank->transform(), nullptr, nullptr, nullptr};
    cannon->Fire9();
    // Held in a local so that the test keeps following this shell even if the cannon launches
    // another during the 90 frames.
    Ref<GameObject> shell = cannon->shellCase9;
    ASSERT_TRUE(shell);
    for (int i = 0; i < 90 && shell; ++i) engine.frame(kFrame);
    ASSERT_TRUE(shell);
    const glm::vec3 v = shell->getComponent<Rigidbody>()->velocity();
    EXPECT_NEAR(glm::length(v), cannon->speedBullet, 0.01f);
    // The turret faces +z, so the shell leaves with hardly any sideways speed and a positive x can
    // only come from steering.
    EXPECT_GT(v.x, 0.0f) << "it bent towards the player";
}

// Without another live tank the shell follows the turret only inside its first units; beyond
// them it keeps the heading it left with, however the turret turns afterwards.
TEST_F(CompetitorShootingFixture, AHomingShellWithNoTargetFliesStraightOnceClearOfTheTank) {
    CompetitorShooting* cannon = makeShooter(8);
    gm->targetTank = {cannon->itTank.get(), nullptr, nullptr, nullptr};
    cannon->Fire9();
    ASSERT_FALSE(cannon->tankNear);
    Ref<GameObject> shell = cannon->shellCase9;
    ASSERT_TRUE(shell);
    auto clearOfTank = [&] {
        return glm::distance(shell->transform().position(), cannon->itTank->position()) >= CannonRoutines::kHomingFreeFlight;
    };
    // The frame limit ends the loop if the shell never gets clear; the two asserts after it then
    // tell a lost shell from a slow one.
    for (int i = 0; i < 60 && shell && !clearOfTank(); ++i) engine.frame(kFrame);
    ASSERT_TRUE(shell);
    ASSERT_TRUE(clearOfTank());
    const glm::vec3 leaving = shell->getComponent<Rigidbody>()->velocity();
    EXPECT_NEAR(glm::length(leaving), cannon->speedBullet, 0.01f);
    // A quarter turn of the turret: a shell still following it would swing from +z to +x, far
    // beyond the tolerance checked below.
    cannon->transform().setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    for (int i = 0; i < 30 && shell; ++i) engine.frame(kFrame);
    ASSERT_TRUE(shell);
    const glm::vec3 later = shell->getComponent<Rigidbody>()->velocity();
    EXPECT_NEAR(glm::distance(later, leaving), 0, 1e-3f) << "neither turned nor slowed";
}

TEST_F(CompetitorShootingFixture, TheLaserHangsUnderTheFirePointGroupAndFollowsTheMuzzle) {
    CompetitorShooting* cannon = makeShooter(9);
    bulletsPerShot(61);
    ASSERT_TRUE(cannon->shellInstanceLaser);
    EXPECT_EQ(cannon->shellInstanceLaser->parent(), cannon->m_FireTransformShell.get());
    // Only the tank is moved, and a single frame is allowed for the beam to be back on muzzle 0 of
    // its group.
    cannon->itTank->setPosition({5, 0, 5});
    engine.frame(kFrame);
    EXPECT_NEAR(glm::distance(cannon->shellInstanceLaser->position(), cannon->m_FireTransformShell->child(0)->position()), 0, 1e-4f);
}

} // namespace
} // namespace ta
