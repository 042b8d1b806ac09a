#include "ai/CompetitorShooting.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioSource.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"
#include "player/FireByBulletType.h"
#include "player/PlayerShell.h"
#include "player/TankShooting.h"
#include "player/TargetChoice.h"
#include "projectiles/FxBullet.h"
#include "state/BattleSeam.h"
#include "state/GeneralScript.h"

namespace ta {

namespace {
constexpr float kSplitShotFactor = 2.0f;
constexpr float kHomingTurnSpeed = 2.0f;
constexpr float kVolleyFactor = 1.8f;

// The player's cannon holds the bullet templates of every tank, competitors' included.
Prefab bulletTemplate(int type) {
    TankShooting* cannon = TankShooting::Instance();
    if (!cannon || type < 0 || type >= static_cast<int>(cannon->bullet.size())) return {};
    return cannon->bullet[static_cast<size_t>(type)];
}

// The fields every bullet effect takes from the cannon that made it.
template <class Fx>
void markEffect(Fx& fx, int idTank, bool boss) {
    fx.isPlayer = false;
    fx.idTank = idTank;
    if (boss) fx.bossBullet = true;
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Creation
// ---------------------------------------------------------------------------------------------
void CompetitorShooting::awake() { instance = this; }

void CompetitorShooting::onEnable() {
    launchFTSkill = kSkillLaunch;
    const bool known = pickBullet >= 0 && pickBullet < kBulletTypes;
    if (!known) Log::warn("ai", "competitor bullet type {} is unknown; the cannon stays silent", pickBullet);
    currentBullet = known ? bulletTemplate(pickBullet) : Prefab{};
    m_CurrentLaunchForce = known ? kLaunchForce[static_cast<size_t>(pickBullet)] : 0;
    m_CurrentWaittime = known ? kWaitTime[static_cast<size_t>(pickBullet)] : 1;
    m_FireTransformShell = known && pickBullet < static_cast<int>(fireTransform.size())
                               ? fireTransform[static_cast<size_t>(pickBullet)].get()
                               : nullptr;
}

void CompetitorShooting::start() {
    assetsNT = BattleSeam::currentEffectsContainer();
}

// ---------------------------------------------------------------------------------------------
// Every frame
// ---------------------------------------------------------------------------------------------
void CompetitorShooting::update() {
    const float dt = Time::deltaTime();
    // A template made before the player's cannon existed picks its bullet up once it does.
    if (!currentBullet && pickBullet >= 0 && pickBullet < kBulletTypes)
        currentBullet = bulletTemplate(pickBullet);

    latenciesCpt = checkLatenciesCpt ? m_CurrentWaittime * 0.5f : m_CurrentWaittime;
    // A pending skill shot holds the cannon, and its wait does not count towards the next shot.
    if (!isPerCptSkill) {
        time += dt;
        if (time > latenciesCpt) {
            time = 0;
            SwitchCompetitorFire(idTank);
        }
    }
    followLaser();
    stepSplitShell();
    stepHomingShell();
}

void CompetitorShooting::followLaser() {
    if (!gameObject().activeInHierarchy() || !shellInstanceLaser) return;
    if (Transform* m = muzzle(0)) shellInstanceLaser->setPosition(m->position());
}

void CompetitorShooting::stepSplitShell() {
    if (!shellCase8 || !itTank) return;
    if (glm::distance(shellCase8->transform().position(), itTank->position()) < kSplitDistance) return;
    checkShoot = true;
    Fire8(kSplitShotFactor);
}

void CompetitorShooting::stepHomingShell() {
    GameObject* shell = shellCase9.get();
    if (!shell || !itTank) return;
    Rigidbody* body = shell->getComponent<Rigidbody>();
    if (!body) return;
    Transform& s = shell->transform();
    if (glm::distance(s.position(), itTank->position()) >= kHomingFreeDistance) {
        // Without a target the shell keeps the velocity it has.
        if (!tankNear) return;
        RotateTowards(*tankNear, s, kHomingTurnSpeed);
        body->setVelocity(s.forward() * speedBullet);
    } else {
        body->setVelocity(transform().forward() * speedBullet);
    }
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
void CompetitorShooting::SwitchCompetitorFire(int index) { fireByBulletType(*this, index); }

Transform* CompetitorShooting::muzzle(int index) const {
    return m_FireTransformShell ? m_FireTransformShell->child(index) : nullptr;
}

void CompetitorShooting::playSound(const std::string& name) {
    Transform* audios = itTank ? itTank->find("Audios") : nullptr;
    Transform* holder = audios ? audios->find(name) : nullptr;
    AudioSource* source = holder ? holder->gameObject().getComponent<AudioSource>() : nullptr;
    if (!source) return;
    if (GeneralScript::isMode(BattleMode::Demo)) source->stop();
    else if (GeneralScript::onOffSound) source->play();
}

void CompetitorShooting::markAsCompetitorBullet(GameObject& bullet) const {
    if (auto* shell = bullet.getComponent<ExplosiveBullet>()) markEffect(*shell, idTank, isBoss);
    if (auto* beam = bullet.getComponent<FxBullet3>()) markEffect(*beam, idTank, isBoss);
}

GameObject* CompetitorShooting::createBullet(Transform& at, Transform* parent, float scale) {
    if (!currentBullet) return nullptr;
    // The copy keeps its template's tag: competitor shots never count as the player's.
    GameObject* bullet = engine().instantiate(currentBullet, at.position(), at.rotation());
    if (scale != 1.0f) bullet->transform().setLocalScale(bullet->transform().localScale() * scale);
    markAsCompetitorBullet(*bullet);
    if (parent) bullet->transform().setParent(parent);
    return bullet;
}

GameObject* CompetitorShooting::shoot(int index, float factor, float scale) {
    Transform* m = muzzle(index);
    if (!m) return nullptr;
    GameObject* bullet = createBullet(*m, assetsNT ? &assetsNT->transform() : nullptr, scale);
    if (!bullet) return nullptr;
    if (factor != 0)
        if (Rigidbody* body = bullet->getComponent<Rigidbody>())
            body->setVelocity(m->forward() * m_CurrentLaunchForce * factor);
    return bullet;
}

void CompetitorShooting::fireFrom(int firstMuzzle, int lastMuzzle, float factor) {
    for (int i = firstMuzzle; i <= lastMuzzle; ++i) shoot(i, factor);
}

void CompetitorShooting::Fire0(float speed) {
    playSound("BulletNormal");
    fireFrom(0, 0, speed);
}

void CompetitorShooting::Fire5(float speed) {
    playSound("BulletCrane");
    fireFrom(0, 0, speed);
}

void CompetitorShooting::Fire1(float speed) {
    playSound("Bulletx5");
    fireFrom(0, 4, speed);
}

void CompetitorShooting::Fire7(float speed) {
    playSound("BulletPhao");
    fireFrom(0, 0, speed);
}

void CompetitorShooting::Fire3() {
    playSound("BulletBomb");
    fireFrom(0, 2, 1);
}

void CompetitorShooting::Fire4(float speed) {
    playSound("BulletLienThanh");
    fireFrom(0, 2, speed);
}

void CompetitorShooting::Fire6(float speed) {
    playSound("Bullet3Timesx3");
    if (timeShoot < kVolleyBeat) fireFrom(0, 0, speed);
    else fireFrom(0, 4, kVolleyFactor);
    if (timeShoot > kVolleyBeat - 1) timeShoot = 0;
}

void CompetitorShooting::Fire8(float speed) {
    if (!checkShoot) {
        playSound("Bullet1x3");
        GameObject* first = shoot(0, speed);
        shellCase8 = first ? first->getComponent<Rigidbody>() : nullptr;
        return;
    }
    checkShoot = false;
    splitShell();
    for (int i = 1; i <= 3; ++i) shoot(i, speed, kSplitScale);
}

void CompetitorShooting::splitShell() {
    Rigidbody* first = shellCase8.get();
    shellCase8.reset();
    if (!first) return;
    GameObject& shell = first->gameObject();
    // The burst plays where the first shell was, after the shell itself is gone.
    if (ParticleSystem* burst = PlayerShell::explosionParticles(shell)) {
        GameObject& effect = burst->gameObject();
        if (&effect != &shell) {
            effect.transform().setParent(nullptr);
            effect.setActive(true);
            burst->play();
            engine().destroy(&effect, burst->main().duration);
        }
    }
    engine().destroy(&shell);
}

void CompetitorShooting::chooseHomingTarget() {
    // The player's tank is a candidate like any other.
    const TargetChoice choice =
        itTank ? TargetChoice::nearest(BattleSeam::currentTargetList(), itTank->position(), itTank.get()) : TargetChoice{};
    tankNear = choice.target;
    distaceTarget = choice.distance;
}

void CompetitorShooting::Fire9() {
    playSound("BulletDuoi");
    chooseHomingTarget();
    shellCase9 = shoot(0, 0);
}

void CompetitorShooting::Fire2() {
    playSound("BulletLaser");
    Transform* m = muzzle(0);
    if (!m) return;
    // Under the fire-point group, so the beam turns with the turret.
    GameObject* beam = createBullet(*m, m_FireTransformShell.get(), 1.0f);
    shellInstanceLaser = beam ? &beam->transform() : nullptr;
}

} // namespace ta
