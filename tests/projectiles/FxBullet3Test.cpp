// The laser beam: one hit in its one second, to the first tank it touches, drawn to what it hits.
#include "projectiles/FxBullet3.h"

#include "ShellArena.h"
#include "platform/effects/LineRenderer.h"
#include "projectiles/LightningBolt.h"

namespace ta::shelltest {
namespace {

class FxBullet3Test : public ShellArena {
protected:
    FxBullet3* beam() {
        GameObject* b = engine.createObject("Laser");
        b->transform().setPosition({0, 0.5f, 0});
        b->addComponent<LineRenderer>();
        ExplosionLooks::handOver(*b->addComponent<LightningBolt>());
        auto* laser = b->addComponent<FxBullet3>();
        laser->idTank = 9;
        return laser;
    }
    static void aim(FxBullet3& laser, float yawDegrees) { laser.transform().setEulerAngles({0, yawDegrees, 0}); }
};

TEST_F(FxBullet3Test, SweepOverThePlayerThenACompetitorDamagesOnlyThePlayer) {
    TankHealth* p = player({0, 0.5f, 5});
    CompetitorHealth* c = competitor({5, 0.5f, 0});
    FxBullet3* laser = beam();
    Ref<GameObject> laserObject = &laser->gameObject();
    aim(*laser, 180);  // at nothing while the tanks settle
    settle();
    const int damage = laser->m_MaxDamage;
    ASSERT_GT(damage, 0);

    aim(*laser, 0);  // +Z: the player
    engine.runFor(0.3);
    EXPECT_EQ(lost(*p), damage);
    const glm::vec3 end = laser->gunLine->position(1);
    EXPECT_NEAR(end.z, 4.0f, 0.05f) << "the line ends on the player's near face";
    EXPECT_NEAR(laser->getComponent<LightningBolt>()->endPoint().z, 4.0f, 0.05f);

    aim(*laser, 90);  // +X: the competitor
    engine.runFor(0.5);
    EXPECT_NEAR(laser->gunLine->position(1).x, 4.25f, 0.05f) << "it does reach the competitor";
    EXPECT_EQ(lost(*c), 0);
    EXPECT_EQ(lost(*p), damage) << "one hit in its life";

    engine.runFor(0.3);
    EXPECT_FALSE(laserObject) << "a beam lasts one second";
}

TEST_F(FxBullet3Test, BeamSmashesBreakableSceneryAndShowsFullLengthInTheAir) {
    GameObject* fence = engine.createObject("Fence");
    fence->setTag("BrokenTerrain");
    fence->transform().setPosition({0, 0.5f, 3});
    fence->addComponent<BoxCollider>();
    Ref<GameObject> fenceRef = fence;
    FxBullet3* laser = beam();
    settle();
    engine.frame(kFrame);
    EXPECT_FALSE(fenceRef);
    engine.frame(kFrame);
    EXPECT_NEAR(laser->gunLine->position(1).z, laser->maxDistance, 0.01f);
}

// The lightning's line is drawn in world points from the bolt to its end, with the look its
// template handed over, or as a plain line when it was given none.
TEST_F(FxBullet3Test, LightningLineRunsFromTheBoltToItsEndWithTheLookHandedOver) {
    LineRenderer styled;
    ExplosionLooks::styleLightning(styled);
    for (bool withLook : {true, false}) {
        SCOPED_TRACE(withLook ? "with its look" : "plain");
        GameObject* o = engine.createObject("Bolt");
        o->transform().setPosition({1, 0.5f, 0});
        auto* bolt = o->addComponent<LightningBolt>();
        if (withLook) ExplosionLooks::handOver(*bolt);
        bolt->setEndPoint({1, 0.5f, 6});
        engine.frame(kFrame);
        LineRenderer* line = bolt->line();
        ASSERT_NE(line, nullptr);
        EXPECT_NE(line, o->getComponent<LineRenderer>()) << "on a child, apart from a beam's own line";
        EXPECT_TRUE(line->useWorldSpace());
        ASSERT_EQ(line->positionCount(), LightningBolt::kSegments + 1);
        EXPECT_EQ(line->position(0), glm::vec3(1, 0.5f, 0));
        EXPECT_EQ(line->position(LightningBolt::kSegments), glm::vec3(1, 0.5f, 6));
        EXPECT_EQ(line->startWidth() == styled.startWidth() && line->startColor() == styled.startColor(), withLook);
        engine.destroy(o);
        engine.frame(kFrame);
    }
}

} // namespace
} // namespace ta::shelltest
