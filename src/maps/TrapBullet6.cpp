#include "maps/TrapBullet6.h"

#include "platform/GameObject.h"
#include "state/BattleSeam.h"

namespace ta {

namespace {
constexpr float kSafetySeconds = 4.0f;  // the slowest bullet crosses the arena in about five; few fly that far

HazardBlastTraits memberTraits() {
    HazardBlastTraits t;
    t.contact = HazardContact::Trigger;
    t.startRadius = 5;
    t.damage = {10, 1, 5, 7, -345};
    t.sound = HazardSound::Loop;
    t.safetyLifetime = kSafetySeconds;
    return t;
}
} // namespace

TrapBullet6::TrapBullet6() : HazardBlast(memberTraits()) {}

void TrapBullet6::start() {
    HazardBlast::start();
    assetsNT = BattleSeam::currentEffectsContainer();
}

} // namespace ta
