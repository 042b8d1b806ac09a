// The player's cannon against real competitor tanks: the shells and beams leave the real tank's
// muzzles and must meet the real bodies they are aimed at.
#include "PlayerArena.h"

#include "ai/CompetitorHealth.h"
#include "projectiles/FxBullet3.h"

namespace ta::testing {
namespace {

struct CannonAgainstTanks : PlayerArena {
    // A deathmatch competitor of a real tank type, entry `slot` of the target list.
    CompetitorHealth& rival(int slot, int type, const glm::vec3& at) {
        GameObject* c = engine->instantiate(TankCatalog::competitorTank(type), at, glm::quat(1, 0, 0, 0),
                                            &gm->competitorNT->transform());
        c->setTag("CompetitorMode1");
        gm->targetTank[static_cast<size_t>(slot)] = &c->transform();
        return *c->getComponent<CompetitorHealth>();
    }
    void ready() { cannon().currentCoolDownShoot = cannon().latencies; }
};

TEST_F(CannonAgainstTanks, BeamHitsACompetitorAnywhereInItsReachOncePerBeam) {
    struct Case {
        int rivalType;  // hulls of different heights
        float distance; // from the player's centre; the muzzle is 2.7 ahead of it
        int hits;
    };
    const Case cases[] = {
        {0, 5.0f, 1},  // the lowest hull
        {4, 6.0f, 1},  // the tallest hull
        {9, 9.5f, 1},  // near the end of the beam's reach
        {2, 12.0f, 1}, // the near face within reach
        {0, 15.0f, 0}, // out of reach
    };
    for (const Case& c : cases) {
        restart();
        player(9);
        CompetitorHealth& target = rival(1, c.rivalType, {0, 0, c.distance});
        frames(30);  // the turret settles on the competitor
        const int before = target.m_CurrentHealth;
        ready();
        cannon().Shooting();
        ASSERT_TRUE(cannon().shellInstanceLaser);
        const int damage = [&] {
            frames(1);  // the beam's start fixes its damage
            FxBullet3* beam = cannon().shellInstanceLaser->gameObject().getComponent<FxBullet3>();
            return beam ? beam->m_MaxDamage : 0;
        }();
        ASSERT_GT(damage, 0);
        frames(70);  // the beam's whole second
        EXPECT_FALSE(cannon().shellInstanceLaser) << "the beam is gone after its second";
        EXPECT_EQ(before - target.m_CurrentHealth, c.hits * damage)
            << "rival type " << c.rivalType << " at " << c.distance;
    }
}

} // namespace
} // namespace ta::testing
