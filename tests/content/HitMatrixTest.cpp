// Every shooter type against every target type, player and competitor alike, with the real tank
// and bullet templates on flat ground: a tank standing ahead within the shooter's reach is hurt.
// A shell that flies over a low hull, or a beam that passes above it, fails here.
#include "player/PlayerArena.h"

#include "ai/CompetitorHealth.h"
#include "ai/CompetitorMovement.h"
#include "ai/CompetitorShooting.h"
#include "content/BulletTemplates.h"
#include "content/TankCatalog.h"
#include "player/CannonRoutines.h"
#include "player/TankHealth.h"
#include "projectiles/FxBullet.h"

namespace ta::testing {
namespace {

// How far a shot of each type carries from its muzzle: its launch speed times its bullet's
// lifetime. The homing shell has no lifetime (a reach the arenas allow stands in), the beam its ray.
constexpr float kReach[TankCatalog::kTypes] = {
    30 * 0.3f,   // 0
    20 * 0.3f,   // 1
    17 * 0.26f,  // 2
    24 * 0.3f,   // 3
    15 * 2.0f,   // 4, the bomb
    26 * 0.3f,   // 5
    24 * 0.3f,   // 6, the first shell
    30 * 0.3f,   // 7, the single shot
    12.0f,       // 8, homing
    10.0f,       // 9, the beam's ray
};
constexpr int kSplitType = 6;
// A bomb arms 1.3 s after it leaves; one that meets a tank sooner stops against it and goes off then.
constexpr double kSecondsToHurt = 4.0;

struct HitMatrix : PlayerArena {
    void SetUp() override {
        PlayerArena::SetUp();
        // The stage has no floor of its own: the bomb needs one to bounce on.
        GameObject* ground = engine->createObject("Ground", &gm->maps->transform());
        ground->transform().setPosition({0, -0.5f, 0});
        ground->addComponent<BoxCollider>()->setSize({200, 1, 200});
    }

    GameObject* competitorTank(int type, const glm::vec3& at, const glm::quat& facing) {
        GameObject* c = nullptr;
        engine->build([&] {
            c = engine->instantiate(TankCatalog::competitorTank(type), at, facing);
            c->setTag("CompetitorMode1");
            c->getComponent<CompetitorHealth>()->idTank = type;
            c->transform().setParent(&gm->competitorNT->transform());
        });
        gm->targetTank[1] = &c->transform();
        return c;
    }
    static float halfLength(int type) { return TankCatalog::look(type).hullSize.z * 0.5f; }
    // Seconds of play until the predicate holds, or -1 within the budget.
    template <class P>
    double secondsUntil(P hurt, double budget, const std::function<void()>& eachFrame = {}) {
        for (double t = 0; t < budget; t += kFrame) {
            if (eachFrame) eachFrame();
            engine->frame(kFrame);
            if (hurt()) return t;
        }
        return -1;
    }
};

struct Pair {
    int shooter;
    int target;
    float distance;  // from the shooter's muzzle to the target's near face
};

std::string describe(const char* who, const Pair& p) {
    return std::string(who) + " type " + std::to_string(p.shooter) + " against type " + std::to_string(p.target) +
           " at " + std::to_string(p.distance);
}

std::vector<Pair> pairsFor(int shooter) {
    std::vector<Pair> out;
    for (int target = 0; target < TankCatalog::kTypes; ++target)
        for (float f : {1.0f / 3.0f, 2.0f / 3.0f}) out.push_back({shooter, target, f * kReach[shooter]});
    return out;
}

// The muzzle's distance ahead of its tank's centre, read off the real template.
float muzzleLead(Transform& firePoints, const Transform& tank) {
    Transform* m = firePoints.child(0);
    return m ? m->position().z - tank.position().z : 0;
}

TEST_F(HitMatrix, EveryPlayerTankHurtsEveryCompetitorStandingAheadWithinItsReach) {
    for (int shooter = 0; shooter < TankCatalog::kTypes; ++shooter) {
        for (const Pair& p : pairsFor(shooter)) {
            SCOPED_TRACE(describe("player", p));
            restart();
            player(p.shooter);
            const float lead = muzzleLead(*cannon().m_FireTransformShell, *gm->targetTank[0]);
            GameObject* rival = competitorTank(p.target, {0, 0, lead + p.distance + halfLength(p.target)},
                                               glm::quat(1, 0, 0, 0));
            // The target only stands: its cannon and skills stay quiet.
            rival->getComponentInChildren<CompetitorShooting>()->setEnabled(false);
            CompetitorHealth& health = *rival->getComponent<CompetitorHealth>();
            frames(2);
            const int before = health.m_CurrentHealth;
            ASSERT_GT(before, 0);
            const double took = secondsUntil([&] { return health.m_CurrentHealth < before; }, kSecondsToHurt,
                                             [&] { cannon().Shooting(); });
            EXPECT_GE(took, 0) << "never hurt";
        }
    }
}

TEST_F(HitMatrix, EveryCompetitorTankHurtsEveryPlayersTankStandingAheadWithinItsReach) {
    for (int shooter = 0; shooter < TankCatalog::kTypes; ++shooter) {
        for (const Pair& p : pairsFor(shooter)) {
            SCOPED_TRACE(describe("competitor", p));
            restart();
            // The competitor at the origin faces +Z; the player's tank stands ahead of it.
            GameObject* shooter = competitorTank(p.shooter, {0, 0, 0}, glm::quat(1, 0, 0, 0));
            frames(1);
            CompetitorShooting& gun = *shooter->getComponentInChildren<CompetitorShooting>();
            const float lead = muzzleLead(*gun.m_FireTransformShell, shooter->transform());
            GameObject* target = player(p.target, {0, 0, lead + p.distance + halfLength(p.target)});
            TankHealth& health = *target->getComponent<TankHealth>();
            frames(1);
            const int before = health.m_CurrentHealth;
            ASSERT_GT(before, 0);
            const double took = secondsUntil([&] { return health.m_CurrentHealth < before; }, kSecondsToHurt);
            EXPECT_GE(took, 0) << "never hurt";
        }
    }
}

// The split halves alone: the first shell splits 7 from the tank's centre, before it reaches a near
// face 0.8 beyond that, so only the half-size shells can hurt this target.
TEST_F(HitMatrix, SplitHalvesHurtEveryTankBeyondTheSplitPoint) {
    for (int target = 0; target < TankCatalog::kTypes; ++target) {
        SCOPED_TRACE("target type " + std::to_string(target));
        restart();
        player(kSplitType);
        // The near face just beyond where the first shell splits (7 from the tank's centre).
        GameObject* rival = competitorTank(target, {0, 0, CannonRoutines::kSplitDistance + 0.8f + halfLength(target)},
                                           glm::quat(1, 0, 0, 0));
        rival->getComponentInChildren<CompetitorShooting>()->setEnabled(false);
        CompetitorHealth& health = *rival->getComponent<CompetitorHealth>();
        frames(2);
        const int before = health.m_CurrentHealth;
        const double took = secondsUntil([&] { return health.m_CurrentHealth < before; }, kSecondsToHurt,
                                         [&] { cannon().Shooting(); });
        EXPECT_GE(took, 0) << "never hurt";
    }
}

} // namespace
} // namespace ta::testing

namespace ta::testing {
namespace {

// The bomb that found nothing waits armed on the ground as a mine: the ground never sets it off,
// and a tank that comes to it afterwards does.
TEST_F(HitMatrix, ArmedBombWaitsOnTheGroundUntilATankMeetsIt) {
    GameObject* bomb = engine->instantiate(BulletTemplates::bullet(4), {0, 0.6f, 0}, glm::quat(1, 0, 0, 0),
                                           &gm->assetsNT->transform());
    bomb->getComponent<FxBullet4>()->idTank = 4;  // as a bomber's cannon marks it
    Ref<GameObject> alive = bomb;
    GameObject* target = competitorTank(0, {0, 0, 8}, glm::quat(1, 0, 0, 0));
    target->getComponentInChildren<CompetitorShooting>()->setEnabled(false);
    CompetitorHealth& health = *target->getComponent<CompetitorHealth>();
    frames(90);  // 1.5 s: armed since 1.3 s, resting
    ASSERT_TRUE(alive) << "the ground did not set it off";
    EXPECT_LT(bomb->transform().position().y, 0.5f) << "it lies on the ground";
    const int before = health.m_CurrentHealth;
    // The tank drives onto the mine.
    for (int i = 0; i < 24 && alive; ++i) {
        target->transform().setPosition(target->transform().position() - glm::vec3(0, 0, 0.3f));
        frames(1);
    }
    EXPECT_FALSE(alive) << "the tank set it off";
    EXPECT_LT(health.m_CurrentHealth, before);
}

} // namespace
} // namespace ta::testing
