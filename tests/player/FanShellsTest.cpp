// The fan of five (types 2 and 7) fired from a tank driving at full speed: its shells must leave
// the tank instead of bursting on it and blasting the shooter.
#include "PlayerArena.h"

#include <algorithm>

#include "player/FixedJoystick.h"
#include "player/TankHealth.h"
#include "player/TankMovement.h"
#include "projectiles/ExplosiveBullet.h"

namespace ta::testing {
namespace {

struct FanShells : PlayerArena {};

TEST_F(FanShells, LeaveATankDrivingAtFullSpeedWithoutHittingIt) {
    struct Case {
        int type;
        glm::vec2 stick;  // the heading the tank drives (and its turret faces)
    };
    const Case cases[] = {{2, {0, 1}}, {2, {1, 1}}, {2, {-1, 0}}, {7, {0, 1}}, {7, {1, 1}}, {7, {-1, 0}}};
    constexpr int kShots = 6;  // two volleys of type 7
    constexpr int kEarly = 6;  // frames: a burst this soon after the muzzle is a burst at the tank
    for (const Case& c : cases) {
        restart();
        GameObject* tank = player(c.type);
        FixedJoystick* stick = tank->getComponent<TankMovement>()->moveJoystick.get();
        ASSERT_NE(stick, nullptr);
        stick->inputVector = c.stick;
        frames(30);  // up to full speed, the turret settled behind the heading
        TankHealth& health = *tank->getComponent<TankHealth>();
        const int full = health.m_CurrentHealth;
        int fired = 0, early = 0;
        for (int shot = 0; shot < kShots; ++shot) {
            cannon().currentCoolDownShoot = cannon().latencies;
            const std::vector<GameObject*> before = shells();
            cannon().Shooting();
            std::vector<Ref<GameObject>> fresh;
            for (GameObject* s : shells())
                if (std::find(before.begin(), before.end(), s) == before.end()) fresh.push_back(s);
            fired += static_cast<int>(fresh.size());
            for (int f = 0; f < kEarly; ++f) frames(1);
            for (const Ref<GameObject>& s : fresh)
                if (!s || s->getComponent<ExplosiveBullet>()->hasBurst()) ++early;
            frames(30);
        }
        EXPECT_EQ(fired, c.type == 2 ? 5 * kShots : 14) << "type " << c.type;
        EXPECT_EQ(early, 0) << "shells burst at the muzzle, type " << c.type << " heading " << c.stick.x << "," << c.stick.y;
        EXPECT_EQ(health.m_CurrentHealth, full) << "the tank was hit by its own fan, type " << c.type;
        stick->inputVector = {0, 0};
    }
}

} // namespace
} // namespace ta::testing
