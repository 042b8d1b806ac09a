// The test range's special projectiles over their six seconds, drawn and headless: the beam hits
// the target tank once and goes after its second, the plane drops a bomb a second, five in all,
// and is gone once the last is away; every bomb bursts on the ground and goes.
#include "content/TestRangeScene.h"

#include <gtest/gtest.h>

#include "../platform/TempFolder.h"

#include "content/GameContent.h"
#include "maps/BombTrap4.h"
#include "platform/Engine.h"
#include "player/TankHealth.h"
#include "projectiles/LaserBulletScript.h"
#include "state/GeneralScript.h"

namespace ta {
namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Moment {
    double at;  // seconds since the scene was built
    int bombsDropped;
    int beamHits;
    bool beam, plane;
    int bombsFalling;  // at most: a bomb dropped this frame may still be on its way
};

// A bomb falls for under a second, so at most one is in the air at a time.
const Moment kTimeline[] = {
    {0.5, 0, 1, true, true, 0},  {1.2, 1, 1, false, true, 1}, {2.2, 2, 1, false, true, 1},
    {3.5, 3, 1, false, true, 1}, {5.2, 5, 1, false, true, 1}, {5.6, 5, 1, false, false, 1},
    {6.0, 5, 1, false, false, 0},
};

TEST(TestRangeSceneTest, TheBeamHitsOnceAndThePlaneDropsFiveBombsThenBothAreGone) {
    for (bool unseen : {false, true}) {
        SCOPED_TRACE(unseen ? "headless" : "drawn");
        GeneralScript::restoreInitialValues();
        ta::testing::TempFolder folder;
        EngineConfig cfg;
        cfg.dataFolder = folder.path();
        cfg.unseen = unseen;
        Engine engine(cfg);
        GameContent::registerAll(engine);
        ASSERT_TRUE(engine.scenes().loadNow(TestRangeScene::kName));
        for (const Moment& m : kTimeline) {
            SCOPED_TRACE(m.at);
            engine.runFor(m.at - engine.time().unscaledTime, kFrame);
            EXPECT_EQ(TestRangeScene::planeBombs(), m.bombsDropped);
            EXPECT_EQ(TestRangeScene::beamHits(engine), m.beamHits);
            EXPECT_EQ(engine.find(TestRangeScene::kBeamPath) != nullptr, m.beam);
            EXPECT_EQ(engine.find(TestRangeScene::kPlanePath) != nullptr, m.plane);
            EXPECT_LE(static_cast<int>(engine.findObjectsOfType<BombTrap4>().size()), m.bombsFalling);
        }
        const TankHealth* target = engine.find(TestRangeScene::kTargetPath)->getComponent<TankHealth>();
        EXPECT_EQ(target->m_StartingHealth - target->m_CurrentHealth, LaserBulletScript::kDamage)
            << "the bombs burst out of the target's reach";
        EXPECT_EQ(TestRangeScene::resultFields(engine), ",\"plane_bombs\":5,\"beam_hits\":1");
    }
    GeneralScript::restoreInitialValues();
}

} // namespace
} // namespace ta
