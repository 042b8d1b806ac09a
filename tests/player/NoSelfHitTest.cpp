// No cannon shot strikes the tank that fired it: every bullet type from either cannon, its turret
// turned every way, right beside a wall and right beside another tank. A burst on what it met
// still follows the blast rules, which spare the shooter of a cannon shell.
#include <array>
#include <cmath>
#include <string>

#include "PlayerArena.h"
#include "ai/CompetitorHealth.h"
#include "ai/CompetitorShooting.h"
#include "player/TankHealth.h"
#include "projectiles/ShotBy.h"
#include "state/Tags.h"

namespace ta::testing {
namespace {

constexpr int kDirections = 36;  // every 10 degrees: the muzzle passes close by the hull's corners
constexpr float kWallDistance = 3.2f;  // the wall's near face just beyond the muzzle
constexpr float kNeighbourDistance = 4.5f;
constexpr int kShotFrames = 40;
// The turret follows its hull in its update: a cannon that fires before it in a frame fires from
// where the turret was before the frame's physics steps, up to about half a unit behind a hull
// driving at full speed. Its muzzle may then lie inside the hull.
constexpr float kTurretTrail = 0.55f;
constexpr int kBombFrames = 130;  // the bouncing bomb arms after 1.3 s, wherever it rolled

enum class Beside { Wall, Tank };

struct NoSelfHit : PlayerArena {
    void ground() {
        GameObject* g = engine->createObject("Ground");
        g->transform().setPosition({0, -0.5f, 0});
        g->addComponent<BoxCollider>()->setSize({200, 1, 200});
    }
    static glm::vec3 direction(int i) {
        const float yaw = glm::radians(360.0f * static_cast<float>(i) / kDirections);
        return {std::sin(yaw), 0, std::cos(yaw)};
    }
    // A wall across the line of fire, or another tank on it, close to the shooter at `at`.
    void besides(Beside what, const glm::vec3& at, const glm::vec3& dir, const char* neighbourTag = Tags::kCompetitorMode1) {
        if (what == Beside::Tank) {
            competitor(1, at + dir * kNeighbourDistance)->setTag(neighbourTag);
            return;
        }
        GameObject* wall = engine->createObject("Wall");
        wall->transform().setPosition(at + dir * kWallDistance + glm::vec3(0, 1, 0));
        wall->transform().setRotation(glm::quatLookAt(-dir, glm::vec3(0, 1, 0)));
        wall->addComponent<BoxCollider>()->setSize({8, 2, 0.5f});
    }
    static glm::quat facing(const glm::vec3& dir) { return glm::quatLookAt(-dir, glm::vec3(0, 1, 0)); }
    static int framesFor(int type) { return type == 4 ? kBombFrames : kShotFrames; }
};

TEST_F(NoSelfHit, NoPlayersShellStrikesThePlayersTank) {
    for (const Beside beside : {Beside::Wall, Beside::Tank}) {
        for (int type = 0; type < TankShooting::kBulletTypes; ++type) {
            for (int d = 0; d < kDirections; ++d) {
                SCOPED_TRACE(::testing::Message() << "bullet type " << type << ", turret towards " << d * 360 / kDirections
                                                  << (beside == Beside::Wall ? " degrees, by a wall" : " degrees, by a tank"));
                restart();
                ground();
                GameObject* mine = player(type);
                const glm::vec3 dir = direction(d);
                besides(beside, mine->transform().position(), dir);
                frames(1);
                TankHealth& health = *mine->getComponent<TankHealth>();
                const int before = health.m_CurrentHealth;
                const std::uint64_t selfHits = ShotBy::selfHits();
                cannon().transform().setRotation(facing(dir));
                cannon().transform().setPosition(cannon().transform().position() - mine->transform().forward() * kTurretTrail);
                cannon().SwitchBullet(type);
                ASSERT_TRUE(shellsInFlight() > 0 || cannon().shellInstanceLaser) << "the shot left";
                frames(framesFor(type));
                EXPECT_EQ(ShotBy::selfHits(), selfHits);
                EXPECT_EQ(health.m_CurrentHealth, before);
            }
        }
    }
}

TEST_F(NoSelfHit, NoCompetitorsShellStrikesItsOwnTank) {
    for (const Beside beside : {Beside::Wall, Beside::Tank}) {
        for (int type = 0; type < TankShooting::kBulletTypes; ++type) {
            for (int d = 0; d < kDirections; ++d) {
                SCOPED_TRACE(::testing::Message() << "bullet type " << type << ", turret towards " << d * 360 / kDirections
                                                  << (beside == Beside::Wall ? " degrees, by a wall" : " degrees, by a tank"));
                restart();
                ground();
                player(type, {60, 0, 60});  // the battle's player, far off
                GameObject* theirs = engine->instantiate(TankCatalog::competitorTank(type), {0, 0, 0}, glm::quat(1, 0, 0, 0),
                                                         &gm->competitorNT->transform());
                theirs->setTag(Tags::kCompetitorMode1);
                const glm::vec3 dir = direction(d);
                // A neighbour of another side: a burst on it never reaches the shooter by the blast rules.
                besides(beside, theirs->transform().position(), dir, Tags::kCompetitorMode2);
                frames(1);
                CompetitorShooting& shooter = *theirs->getComponentInChildren<CompetitorShooting>();
                CompetitorHealth& health = *theirs->getComponent<CompetitorHealth>();
                const int before = health.m_CurrentHealth;
                const std::uint64_t selfHits = ShotBy::selfHits();
                shooter.transform().setRotation(facing(dir));
                shooter.transform().setPosition(shooter.transform().position() - theirs->transform().forward() * kTurretTrail);
                shooter.SwitchCompetitorFire(type);
                ASSERT_TRUE(shellsInFlight() > 0 || shooter.shellInstanceLaser) << "the shot left";
                frames(framesFor(type));
                EXPECT_EQ(ShotBy::selfHits(), selfHits);
                EXPECT_EQ(health.m_CurrentHealth, before);
            }
        }
    }
}

} // namespace
} // namespace ta::testing
