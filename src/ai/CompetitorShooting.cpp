#include "ai/CompetitorShooting.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "player/CannonRoutines.h"
#include "player/PlayerShell.h"
#include "player/TankShooting.h"
#include "projectiles/BulletDamage.h"
#include "state/BattleSeam.h"
#include "state/SoundRule.h"

namespace ta {

namespace {
// The player's cannon holds the bullet templates of every tank, competitors' included.
Prefab bulletTemplate(int type) {
    TankShooting* cannon = TankShooting::Instance();
    if (!cannon || type < 0 || type >= static_cast<int>(cannon->bullet.size())) return {};
    return cannon->bullet[static_cast<size_t>(type)];
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Creation
// ---------------------------------------------------------------------------------------------
void CompetitorShooting::awake() { instance = this; }

void CompetitorShooting::onEnable() {
    launchFTSkill = BulletTable::kSkillLaunch;
    const std::optional<BulletRow> row = BulletTable::row(pickBullet);
    if (!row) Log::warn("ai", "competitor bullet type {} is unknown; the cannon stays silent", pickBullet);
    currentBullet = row ? bulletTemplate(pickBullet) : Prefab{};
    m_CurrentLaunchForce = row ? row->launchForce : 0;
    m_CurrentWaittime = row ? row->waitTime : 1;
    m_FireTransformShell = row && pickBullet < static_cast<int>(fireTransform.size())
                               ? fireTransform[static_cast<size_t>(pickBullet)].get()
                               : nullptr;
}

void CompetitorShooting::start() { assetsNT = BattleSeam::currentEffectsContainer(); }

// ---------------------------------------------------------------------------------------------
// Every frame
// ---------------------------------------------------------------------------------------------
void CompetitorShooting::update() {
    const float dt = Time::deltaTime();
    // A template made before the player's cannon existed picks its bullet up once it does.
    if (!currentBullet && BulletTable::row(pickBullet)) currentBullet = bulletTemplate(pickBullet);

    latenciesCpt = checkLatenciesCpt ? m_CurrentWaittime * 0.5f : m_CurrentWaittime;
    // A pending skill shot holds the cannon, and its wait does not count towards the next shot.
    if (!isPerCptSkill) {
        time += dt;
        if (time > latenciesCpt) {
            time = 0;
            SwitchCompetitorFire(idTank);
        }
    }
    CannonRoutines::followBeam(*this);
    CannonRoutines::checkSplit(*this);
    CannonRoutines::steerHomingShell(*this);
}

void CompetitorShooting::RotateTowards(Transform& target, Transform& itMe, float speeds) {
    glm::vec3 dir = target.position() - itMe.position();
    dir.y = 0;
    if (glm::length(dir) < 1e-6f) return;
    const float t = glm::clamp(Time::deltaTime() * speeds, 0.0f, 1.0f);
    itMe.setRotation(glm::slerp(itMe.rotation(), lookRotation(dir), t));
}

// ---------------------------------------------------------------------------------------------
// Shots
// ---------------------------------------------------------------------------------------------
void CompetitorShooting::SwitchCompetitorFire(int index) { CannonRoutines::fireBulletType(*this, index); }

void CompetitorShooting::Fire0(float speed) { CannonRoutines::fire0(*this, speed); }
void CompetitorShooting::Fire1(float speed) { CannonRoutines::fire1(*this, speed); }
void CompetitorShooting::Fire2() { CannonRoutines::fire2(*this); }
void CompetitorShooting::Fire3() { CannonRoutines::fire3(*this); }
void CompetitorShooting::Fire4(float speed) { CannonRoutines::fire4(*this, speed); }
void CompetitorShooting::Fire5(float speed) { CannonRoutines::fire5(*this, speed); }
void CompetitorShooting::Fire6(float speed) { CannonRoutines::fire6(*this, speed); }
void CompetitorShooting::Fire7(float speed) { CannonRoutines::fire7(*this, speed); }
void CompetitorShooting::Fire8(float speed) { CannonRoutines::fire8(*this, speed); }
void CompetitorShooting::Fire9() { CannonRoutines::fire9(*this); }

// A missing sound is a template fault and goes unreported.
void CompetitorShooting::playSound(const std::string& name) { SoundRule::playTankSound(itTank.get(), name); }

void CompetitorShooting::markShell(GameObject& shell) const {
    PlayerShell::markShooter(shell, {false, idTank, isBoss});
}

} // namespace ta
