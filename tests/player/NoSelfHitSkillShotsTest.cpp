// No skill shot strikes the tank that fired it, its turret turned every way and trailing its hull
// as a driving tank's does, right beside a wall and right beside another tank. The bouncing bomb
// may still hurt its tank by its own blast rule (every "Player" body within 30 units).
#include <cmath>

#include "ShotStage.h"
#include "player/TankHealth.h"
#include "projectiles/ShotBy.h"

namespace ta::skilltest {
namespace {

constexpr int kDirections = 36;
constexpr float kTurretTrail = 0.55f;  // as far as a turret trails a hull at full speed
constexpr float kWallDistance = 3.2f;
constexpr float kNeighbourDistance = 4.5f;

struct SkillShotCase {
    int id;
    const char* what;
    int frames;              // long enough for the shot to leave its tank for good
    bool hurtsShooterByRule;
};

class NoSelfHitSkillShots : public ShotStage, public ::testing::WithParamInterface<std::tuple<SkillShotCase, bool>> {
protected:
    static glm::vec3 direction(int i) {
        const float yaw = glm::radians(360.0f * static_cast<float>(i) / kDirections);
        return {std::sin(yaw), 0, std::cos(yaw)};
    }
    static glm::quat facing(const glm::vec3& dir) { return glm::quatLookAt(-dir, glm::vec3(0, 1, 0)); }
};

TEST_P(NoSelfHitSkillShots, NoSkillShotStrikesThePlayersTank) {
    const auto& [c, byWall] = GetParam();
    GameObject* mine = spawnTank();
    // The wall, or the neighbour, is moved round the tank with the turret.
    GameObject* beside = nullptr;
    if (byWall) {
        beside = engine.createObject("Wall");
        beside->addComponent<BoxCollider>()->setSize({8, 2, 0.5f});
    } else {
        beside = competitor({0, 0, kNeighbourDistance});
    }
    settle();
    TankHealth& health = *mine->getComponent<TankHealth>();
    for (int d = 0; d < kDirections; ++d) {
        SCOPED_TRACE(::testing::Message() << "turret towards " << d * 360 / kDirections << " degrees");
        const glm::vec3 dir = direction(d);
        const glm::vec3 at = mine->transform().position();  // the teleport shell takes the tank along
        if (byWall) {
            beside->transform().setPosition(at + dir * kWallDistance + glm::vec3(0, 1, 0));
            beside->transform().setRotation(facing(dir));
        } else {
            beside->transform().setPosition(glm::vec3(at.x, beside->transform().position().y, at.z) + dir * kNeighbourDistance);
        }
        frames(1);
        const int before = health.m_CurrentHealth;
        const std::uint64_t selfHits = ShotBy::selfHits();
        Transform& turret = cannon().transform();
        turret.setRotation(facing(dir));
        turret.setPosition(turret.position() - mine->transform().forward() * kTurretTrail);
        skills->SwitchSkills(c.id);
        frames(c.frames);
        EXPECT_EQ(ShotBy::selfHits(), selfHits);
        if (!c.hurtsShooterByRule) {
            EXPECT_EQ(health.m_CurrentHealth, before);
        }
    }
}

const SkillShotCase kSkillShots[] = {
    {5, "TerrainBreaker", 40, false}, {6, "ParallelPair", 40, false},  {7, "ThreeByNine", 90, false},
    {8, "LongRangeTriple", 80, false}, {9, "HomingRockets", 60, false}, {10, "TeleportShell", 40, false},
    {12, "BouncingBomb", 130, true},  {13, "BomberPlane", 150, false}, {14, "FireCracker", 40, false},
    {15, "SmallBomb", 40, false},     {16, "PushShell", 40, false},    {17, "BloodShell", 40, false},
    {18, "LightBeam", 200, false},
};

INSTANTIATE_TEST_SUITE_P(EveryShot, NoSelfHitSkillShots,
                         ::testing::Combine(::testing::ValuesIn(kSkillShots), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).what) + (std::get<1>(info.param) ? "ByAWall" : "ByATank");
                         });

} // namespace
} // namespace ta::skilltest
