// The fixed-damage laser beam: 30 once in its second, by ray, to the player or a template-tagged
// competitor, whatever shields are up; nothing to the battle controllers' competitors.
#include "projectiles/LaserBulletScript.h"

#include "ShellArena.h"
#include "platform/effects/LineRenderer.h"

namespace ta::shelltest {
namespace {

class LaserBulletScriptTest : public ShellArena {
protected:
    LaserBulletScript* beam(float yawDegrees = 0) {
        GameObject* b = engine.createObject("LaserBullet");
        b->transform().setPosition({0, 0.5f, 0});
        b->transform().setEulerAngles({0, yawDegrees, 0});
        b->addComponent<LineRenderer>();
        return b->addComponent<LaserBulletScript>();
    }
    static void aim(LaserBulletScript& laser, float yawDegrees) { laser.transform().setEulerAngles({0, yawDegrees, 0}); }
};

TEST_F(LaserBulletScriptTest, DamagesThePlayerAndTemplateTaggedCompetitorsOnly) {
    struct Case {
        const char* tag;
        int expected;
    };
    const Case cases[] = {{"Player", 30},          {"Competitor1", 30},     {"Competitor2", 30},
                          {"Competitor3", 30},     {"CompetitorMode0", 0},  {"CompetitorMode1", 0},
                          {"CompetitorMode2", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        const bool isPlayer = std::string(c.tag) == "Player";
        Component* target = isPlayer ? static_cast<Component*>(player({0, 0.5f, 5}))
                                     : static_cast<Component*>(competitor({0, 0.5f, 5}, c.tag));
        LaserBulletScript* laser = beam(180);  // at nothing while the tank settles
        settle();
        aim(*laser, 0);
        engine.runFor(0.5);
        const int taken = isPlayer ? lost(*static_cast<TankHealth*>(target)) : lost(*static_cast<CompetitorHealth*>(target));
        EXPECT_EQ(laser->m_MaxDamage, LaserBulletScript::kDamage);
        EXPECT_EQ(taken, c.expected);
        EXPECT_EQ(laser->checkFire, c.expected > 0);
        engine.destroy(&target->gameObject());
        engine.destroy(&laser->gameObject());
        engine.frame(kFrame);
    }
}

TEST_F(LaserBulletScriptTest, ShieldsDoNotStopIt) {
    TankHealth* p = player({0, 0.5f, 5});
    LaserBulletScript* laser = beam(180);
    GeneralScript::shield1 = true;
    GeneralScript::shield2 = true;
    settle();
    aim(*laser, 0);
    engine.runFor(0.2);
    EXPECT_EQ(lost(*p), 30);
    EXPECT_TRUE(GeneralScript::shield1) << "no shield flag is consulted, nor used up";
    EXPECT_TRUE(GeneralScript::shield2);
}

TEST_F(LaserBulletScriptTest, TouchingTwoTanksInTurnDamagesOnlyTheFirst) {
    TankHealth* p = player({0, 0.5f, 5});
    CompetitorHealth* c = competitor({5, 0.5f, 0}, "Competitor2");
    LaserBulletScript* laser = beam(180);  // at nothing while the tanks settle
    settle();
    aim(*laser, 90);  // +X: the competitor first
    engine.runFor(0.3);
    EXPECT_EQ(lost(*c), 30);
    aim(*laser, 0);  // +Z: then the player
    engine.runFor(0.3);
    EXPECT_EQ(lost(*p), 0);
    EXPECT_EQ(lost(*c), 30);
}

TEST_F(LaserBulletScriptTest, LastsOneSecondAndAFreshActivationHitsAgain) {
    TankHealth* p = player({0, 0.5f, 5});
    LaserBulletScript* laser = beam(180);
    settle();
    aim(*laser, 0);
    engine.runFor(0.3);
    ASSERT_EQ(lost(*p), 30);
    // Switched off and on again, it is a new beam with its one hit to deal.
    laser->gameObject().setActive(false);
    laser->gameObject().setActive(true);
    EXPECT_FALSE(laser->checkFire);
    engine.frame(kFrame);
    EXPECT_EQ(lost(*p), 60);

    Ref<GameObject> laserObject = &laser->gameObject();
    engine.runFor(0.6);
    EXPECT_TRUE(laserObject) << "still inside its second";
    engine.runFor(0.1);
    EXPECT_FALSE(laserObject) << "gone once its time passes one second";
}

TEST_F(LaserBulletScriptTest, LineEndsAtTheHitDepthOrAtFullLength) {
    // Depth z of the hit point: behind the origin it is mirrored and capped, ahead it is kept.
    struct Case {
        float z;
        float drawn;
    };
    for (const Case& c : {Case{4, 4}, Case{0, 0}, Case{25, 25}, Case{-3, 3}, Case{-10, 10}, Case{-15, 10}}) {
        SCOPED_TRACE(c.z);
        EXPECT_EQ(LaserBulletScript::drawnEnd(c.z, 10), glm::vec3(0, 0, c.drawn));
    }

    GameObject* wall = engine.createObject("Wall");
    wall->transform().setPosition({0, 0.5f, -6});
    wall->addComponent<BoxCollider>();
    LaserBulletScript* laser = beam(90);  // along +X: nothing there
    engine.frame(kFrame);
    ASSERT_NE(laser->gunLine.get(), nullptr);
    EXPECT_EQ(laser->gunLine->position(1), glm::vec3(0, 0, 10)) << "no hit: the full drawn length";
    aim(*laser, 180);  // -Z: the wall's near face at z = -5.5
    engine.frame(kFrame);
    EXPECT_NEAR(laser->vtHitPoint1.z, 5.5f, 1e-3f);
    EXPECT_EQ(laser->gunLine->position(1), laser->vtHitPoint1);
}

} // namespace
} // namespace ta::shelltest
