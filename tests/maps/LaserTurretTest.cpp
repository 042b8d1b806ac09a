// The wall turrets' beam, for show: it ends where its ray meets something, else 10 units out.
#include "maps/LaserTurret.h"

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/effects/LineRenderer.h"
#include "platform/physics/BoxCollider.h"

namespace ta {
namespace {

// The wall is a box of the default size 1 centred at z = 6, so its near face, where the beam must
// end, is at 5.5. With a range of 4 from the muzzle at 0.5 the ray stops at 4.5, short of the
// wall. On a miss the end lies at kMissLength from the turret's origin, not from the muzzle.
TEST(LaserTurretTest, TheBeamEndsAtWhatItMeetsOrTenUnitsOut) {
    struct Case {
        const char* name;
        bool wall;
        float range;
        float endZ;
    };
    const Case cases[] = {{"a wall 6 units ahead", true, 30, 5.5f},
                          {"nothing ahead", false, 30, LaserTurret::kMissLength},
                          {"a wall beyond its range", true, 4, LaserTurret::kMissLength}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        if (c.wall) {
            GameObject* w = engine.createObject("Wall");
            w->transform().setPosition({0, 0, 6});
            w->addComponent<BoxCollider>();
        }
        GameObject* turret = engine.createObject("Turret");
        GameObject* muzzle = engine.createObject("Muzzle", &turret->transform());
        muzzle->transform().setLocalPosition({0, 0, 0.5f});
        GameObject* end = engine.createObject("End", &turret->transform());
        auto* t = turret->addComponent<LaserTurret>();
        t->laserbeam = turret->addComponent<LineRenderer>();
        t->startRaycastPoint = &muzzle->transform();
        t->endLaser = &end->transform();
        t->maxLaserDistance = c.range;
        engine.frame(1.0 / 60);
        // A second frame, so that the ray is cast when the physics world has already taken in the
        // wall.
        engine.frame(1.0 / 60);
        EXPECT_NEAR(end->transform().position().z, c.endZ, 1e-3f);
        // The hit is kept only when the ray met something; on a miss it must be empty.
        EXPECT_EQ(t->hit.has_value(), c.wall && c.range > 6);
        const auto points = t->laserbeam->worldPositions();
        // The drawn line has just two points, the muzzle and the same end that endLaser shows.
        ASSERT_EQ(points.size(), 2u);
        EXPECT_NEAR(points[0].z, 0.5f, 1e-4f);
        EXPECT_NEAR(points[1].z, c.endZ, 1e-3f);
    }
}

} // namespace
} // namespace ta
