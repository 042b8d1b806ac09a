/*
 * Runs the player's cannon as a reload timer in front of shared fire routines. loadBulletType
 * takes the template, fire points, force and wait time for pickBullet; update counts
 * currentCoolDownShoot up towards latencies and moves beams, shells and skill shots on; Shooting
 * spends that count and lets idTank choose the routine. Both update and Shooting ask
 * followTankActivation first, so a returning tank has its bullet type loaded before anything is
 * reloaded or fired. The Fire and Skill methods hand this cannon itself to CannonRoutines and
 * SkillShots, which are friends and can work on its private members.
 */
#include "player/TankShooting.h"

#include "combat/InvisibleLook.h"
#include "combat/TankLayout.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "player/CannonRoutines.h"
#include "player/PlayerShell.h"
#include "player/SkillShotDispatch.h"
#include "player/SkillShots.h"
#include "player/TankTurrentMovement.h"
#include "state/BattleSeam.h"
#include "state/GeneralScript.h"
#include "state/SoundRule.h"

namespace ta {

// ---------------------------------------------------------------------------------------------
// Creation and activation
// ---------------------------------------------------------------------------------------------
void TankShooting::awake() {
    instance = this;
    // These two are set in code, so other values stored in the scene do not last.
    timeShoot = 1;
    speedBullet = 20.0f;
}

void TankShooting::onDestroy() {
    if (instance.get() == this) instance.reset();
}

// Each value has a fallback, so an unknown row clears what the previous type left behind: an empty
// template, no force and no fire points. The wait time falls back to the table's first entry.
void TankShooting::loadBulletType() {
    const std::optional<BulletRow> row = BulletTable::row(pickBullet);
    if (!row) Log::warn("cannon", "bullet row {} is not one of the ten; the cannon stays silent", pickBullet);
    // A negative pickBullet becomes a huge index here; the size tests below keep it from reaching
    // either vector.
    const auto i = static_cast<size_t>(pickBullet);
    currentBullet = row && i < bullet.size() ? bullet[i] : Prefab{};
    m_CurrentLaunchForce = row ? row->launchForce : 0;
    m_CurrentWaittime = row ? row->waitTime : BulletTable::kWaitTime[0];
    GameObject* group = row && i < fireTransform.size() ? fireTransform[i].get() : nullptr;
    m_FireTransformShell = group ? &group->transform() : nullptr;
    if (row && (!currentBullet || !group))
        Log::warn("cannon", "bullet row {} has no template or no fire points", pickBullet);
    // Ready at once: the first shot after becoming active leaves immediately.
    coolDownShoot = currentCoolDownShoot = m_CurrentWaittime;
    launchFTSkill = BulletTable::kSkillLaunch;
}

void TankShooting::onEnable() {
    // The state is recorded even when the tank is inactive, so that followTankActivation sees the
    // later change and loads the type then.
    tankWasActive_ = tankActive();
    if (tankWasActive_) loadBulletType();
}

// A cannon with no linked tank counts as active.
bool TankShooting::tankActive() const { return !itTank || itTank->gameObject().activeInHierarchy(); }

// The turret lives apart from its tank, so the tank's activation is watched here: a tank that
// comes back (a new round) has its cannon ready; an inactive (dead) tank's cannon is silent.
bool TankShooting::followTankActivation() {
    const bool active = tankActive();
    if (active && !tankWasActive_) loadBulletType();
    // Stored after the comparison, so one return of the tank loads the type once and later frames
    // leave the running reload alone.
    tankWasActive_ = active;
    return active;
}

void TankShooting::start() { assetsNT = BattleSeam::currentEffectsContainer(); }

// ---------------------------------------------------------------------------------------------
// Every frame
// ---------------------------------------------------------------------------------------------
void TankShooting::update() {
    if (!followTankActivation()) {
        // Out of play the cannon is silent, but what its skills still had to fire is dropped and
        // a plane already in the air flies on.
        SkillShotDispatch::beforeCannon(*this);
        return;
    }
    reload();
    SkillShotDispatch::beforeCannon(*this);
    CannonRoutines::followBeam(*this);
    CannonRoutines::checkSplit(*this);
    CannonRoutines::steerHomingShell(*this);
    SkillShotDispatch::afterCannon(*this);
    invisibleLook();
}

// The skill halves the limit, not the time already counted: with a wait of 2 seconds and 1 second
// counted, raising the flag gives 1 >= 1 and the cannon is ready at once. The early return also
// keeps a limit of zero out of the division below, as the count is then not below it. The last
// step may carry the count slightly past the limit.
void TankShooting::reload() {
    latencies = GeneralScript::latencies ? m_CurrentWaittime * 0.5f : m_CurrentWaittime;
    if (currentCoolDownShoot >= latencies) return;
    currentCoolDownShoot += Time::deltaTime();
    BattleSeam* battle = BattleSeam::current();
    if (Image* fill = battle ? battle->reloadImage() : nullptr) fill->setFillAmount(currentCoolDownShoot / latencies);
}

// The detached turret's own mesh; the hull's is the health's.
void TankShooting::invisibleLook() {
    // The turret goes by the shared flag and its own timeInvisible, whereas the hull has its own
    // flag and timer. update returns early for an inactive tank, so this look does not advance
    // while the tank is out of play.
    if (!GeneralScript::invisibleTank) return;
    InvisibleLook::step(GeneralScript::invisibleTank, timeInvisible, Time::deltaTime(), {TankLayout::mesh(&transform())},
                        materialInvisible, materialTank, GeneralScript::chooseTanks);
}

// ---------------------------------------------------------------------------------------------
// Firing
// ---------------------------------------------------------------------------------------------
void TankShooting::Shooting() {
    // Asked here as well as in update, because a shot may be requested before this frame's update
    // has noticed that the tank died or came back.
    if (!followTankActivation()) return;
    // latencies is the limit from the last reload, so a change of the quick-reload flag counts
    // from the next update.
    if (currentCoolDownShoot < latencies) return;
    currentCoolDownShoot = 0;
    SwitchBullet(idTank);
}

// An unknown type fires nothing; the reload is spent all the same.
void TankShooting::SwitchBullet(int index) { CannonRoutines::fireBulletType(*this, index); }

// These entries do not check the reload or the tank's activation; Shooting does so before it
// chooses a routine.
void TankShooting::Fire0(float speed) { CannonRoutines::fire0(*this, speed); }
void TankShooting::Fire1(float speed) { CannonRoutines::fire1(*this, speed); }
void TankShooting::Fire2() { CannonRoutines::fire2(*this); }
void TankShooting::Fire3() { CannonRoutines::fire3(*this); }
void TankShooting::Fire4(float speed) { CannonRoutines::fire4(*this, speed); }
void TankShooting::Fire5(float speed) { CannonRoutines::fire5(*this, speed); }
void TankShooting::Fire6(float speed) { CannonRoutines::fire6(*this, speed); }
void TankShooting::Fire7(float speed) { CannonRoutines::fire7(*this, speed); }
void TankShooting::Fire8(float speed) { CannonRoutines::fire8(*this, speed); }
void TankShooting::Fire9() { CannonRoutines::fire9(*this); }

// Pass a rate in `speeds`, not an angle: the frame time is multiplied in by the turret's method.
void TankShooting::RotateTowards(Transform& randomTank, Transform& itMe, float speeds) {
    TankTurrentMovement::RotateTowards(randomTank, itMe, speeds);
}

// ---------------------------------------------------------------------------------------------
// Skill shots
// ---------------------------------------------------------------------------------------------
void TankShooting::SkillBullet3x9(float speed) {
    // The stage is noted before the call, so a change of checkShoot3x9 during it cannot alter
    // which stage this was. After the first stage the flag is left up, since the split still has
    // to come.
    const bool split = checkShoot3x9;
    SkillShots::bullet3x9(*this, speed);
    if (split) skillFlags[SkillShot::Bullet3x9] = false;
}

void TankShooting::SkillHightRangeBullet(float speed) { SkillShots::highRange(*this, speed); }
void TankShooting::SkillTwoChasingBullet() { SkillShots::chasingRocket(*this); }
void TankShooting::SkillBounceBullet() { SkillShots::bounce(*this); }

// The request is lowered before the plane is launched, unlike the 3x9 flag, which is lowered after
// the call. It is reached through a pointer, so with the default flags this clears the shared
// state itself.
void TankShooting::SkillBombPlane() {
    *skillFlags.bomberPlane = false;
    SkillShots::bombPlane(*this);
}

void TankShooting::SkillFireCracker(float speed) { SkillShots::fireCracker(*this, speed); }
void TankShooting::SkillBombSmall(float speed) { SkillShots::bombSmall(*this, speed); }
void TankShooting::SkillPushBullet(float speed) { SkillShots::push(*this, speed); }
void TankShooting::SkillBloodBullet(float speed) { SkillShots::blood(*this, speed); }
void TankShooting::SkillLightBullet() { SkillShots::lightCharge(*this); }
void TankShooting::SkillLatencies() { SkillShots::latencies(*this); }

// A missing sound is logged and the shot goes on.
void TankShooting::playSound(const std::string& name) {
    if (!SoundRule::playTankSound(itTank.get(), name))
        Log::warn("cannon", "the tank has no sound \"{}\" under \"Audios\"", name);
}

void TankShooting::markShell(GameObject& shell) const { PlayerShell::mark(shell, idTank); }

} // namespace ta
