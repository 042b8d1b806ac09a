// The drive's cast filter against Bullet's own cast: whatever the filter calls a miss, the cast
// finds nothing, over random boxes and compounds, near misses and touching neighbours included.
#include <gtest/gtest.h>

#include <random>

#include <btBulletCollisionCommon.h>

#include "platform/physics/DriveCastFilter.h"

namespace ta {
namespace {

// Counts every result the cast reports, grazing ones too.
struct AnyHit : btCollisionWorld::ConvexResultCallback {
    int hits = 0;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult&, bool) override {
        ++hits;
        return m_closestHitFraction;
    }
};

int castHits(btBoxShape& shape, const btTransform& from, const btVector3& move, btCollisionObject& other) {
    AnyHit hit;
    const btTransform to(from.getBasis(), from.getOrigin() + move);
    btCollisionWorld::objectQuerySingle(&shape, from, to, &other, other.getCollisionShape(), other.getWorldTransform(), hit,
                                        0.0f);
    return hit.hits;
}

btTransform yawed(float yaw, const btVector3& at) { return btTransform(btQuaternion(btVector3(0, 1, 0), yaw), at); }

TEST(DriveCastFilter, WhatItCallsAMissBulletsCastNeverMeets) {
    std::mt19937 random(26);
    std::uniform_real_distribution<float> half(0.3f, 1.5f), angle(-3.1416f, 3.1416f), spread(-4.0f, 4.0f),
        step(-0.3f, 0.3f);
    int misses = 0, cases = 0, metByTheCast = 0;
    for (int round = 0; round < 3000; ++round) {
        btBoxShape self(btVector3(half(random), half(random), half(random)));
        const btTransform from = yawed(angle(random), btVector3(0, 0, 0));
        const btVector3 move(step(random), round % 3 == 0 ? step(random) : 0.0f, step(random));
        // The other side: a box, or a compound of two boxes (a tank's hull and turret).
        btBoxShape hull(btVector3(half(random), half(random), half(random)));
        btBoxShape turret(btVector3(half(random), 0.3f, half(random)));
        btCompoundShape tank;
        tank.addChildShape(btTransform::getIdentity(), &hull);
        tank.addChildShape(yawed(angle(random), btVector3(0, 0.6f, 0.2f)), &turret);
        btCollisionObject other;
        other.setCollisionShape(round % 2 == 0 ? static_cast<btCollisionShape*>(&hull) : &tank);
        other.setWorldTransform(yawed(angle(random), btVector3(spread(random), spread(random) * 0.2f, spread(random))));
        ++cases;
        if (!DriveCastFilter::castMisses(self, from, move, other)) {
            metByTheCast += castHits(self, from, move, other) > 0;
            continue;
        }
        ++misses;
        EXPECT_EQ(castHits(self, from, move, other), 0) << "round " << round;
    }
    EXPECT_GT(misses, cases / 4);    // the filter does spare casts
    EXPECT_GT(metByTheCast, cases / 20);  // and the cast does meet where it is left to it
}

// Side by side, as a tank slides past another it stopped against: a gap just over the clearance
// is a miss whichever way the move runs along the gap, and a closing move is left to the cast.
TEST(DriveCastFilter, NeighboursJustApartAreMissesUnlessTheMoveCloses) {
    struct Case {
        const char* what;
        float gap;
        btVector3 move;
        bool miss;
    };
    const Case cases[] = {
        {"along the gap", 0.002f, {0, 0, 0.1f}, true},
        {"along it, backwards", 0.002f, {0, 0, -0.1f}, true},
        {"away from it", 0.002f, {-0.1f, 0, 0.05f}, true},
        {"closing a little", 0.002f, {0.001f, 0, 0.1f}, false},
        {"closing into contact", 0.05f, {0.1f, 0, 0}, false},
        {"touching", 0.0f, {0, 0, 0.1f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        btBoxShape self(btVector3(1.0f, 0.5f, 1.3f));
        btBoxShape neighbour(btVector3(1.0f, 0.5f, 1.3f));
        btCollisionObject other;
        other.setCollisionShape(&neighbour);
        other.setWorldTransform(yawed(0.0f, btVector3(2.0f + c.gap, 0, 0.4f)));
        const btTransform from = yawed(0.0f, btVector3(0, 0, 0));
        EXPECT_EQ(DriveCastFilter::castMisses(self, from, c.move, other), c.miss);
        if (c.miss) {
            EXPECT_EQ(castHits(self, from, c.move, other), 0);
        }
    }
}

TEST(DriveCastFilter, SweptBoxReachesAsFarAsTheMoveAndTheSlack) {
    const btVector3 lo(0, 0, 0), hi(1, 1, 1);
    const btVector3 ahead(2.0f, 0, 0), aheadHi(3.0f, 1, 1);
    EXPECT_TRUE(DriveCastFilter::clearOfSweptBox(ahead, aheadHi, lo, hi, btVector3(0.5f, 0, 0)));
    EXPECT_FALSE(DriveCastFilter::clearOfSweptBox(ahead, aheadHi, lo, hi, btVector3(0.98f, 0, 0)));  // within the slack
    EXPECT_TRUE(DriveCastFilter::clearOfSweptBox(ahead, aheadHi, lo, hi, btVector3(-2.0f, 0, 0)));  // moving away
    EXPECT_FALSE(DriveCastFilter::clearOfSweptBox(btVector3(0.5f, 0.5f, 0.5f), btVector3(2, 2, 2), lo, hi, btVector3(0, 0, 0)));
}

} // namespace
} // namespace ta
