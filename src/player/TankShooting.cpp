#include "player/TankShooting.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/audio/AudioSource.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "player/FireByBulletType.h"
#include "player/PlayerShell.h"
#include "player/TankTurrentMovement.h"
#include "player/TargetChoice.h"
#include "state/BattleSeam.h"
#include "state/GeneralScript.h"

namespace ta {

namespace {
constexpr int kVolleyShells = 5;
constexpr int kTripleShells = 3;
constexpr int kVolleyBeat = 3;  // every third shot of type 7 is a volley
} // namespace

// ---------------------------------------------------------------------------------------------
// Creation and activation
// ---------------------------------------------------------------------------------------------
void TankShooting::awake() {
    instance = this;
    timeShoot = 1;
    speedBullet = 20.0f;
}

void TankShooting::onDestroy() {
    if (instance.get() == this) instance.reset();
}

void TankShooting::loadBulletType() {
    if (pickBullet < 0 || pickBullet >= kBulletTypes) {
        Log::warn("cannon", "bullet row {} is not one of the ten; the cannon stays silent", pickBullet);
        currentBullet = Prefab{};
        m_FireTransformShell = nullptr;
        m_CurrentLaunchForce = 0;
        m_CurrentWaittime = kWaitTime[0];
    } else {
        const auto row = static_cast<size_t>(pickBullet);
        currentBullet = row < bullet.size() ? bullet[row] : Prefab{};
        m_CurrentLaunchForce = kLaunchForce[row];
        m_CurrentWaittime = kWaitTime[row];
        GameObject* group = row < fireTransform.size() ? fireTransform[row].get() : nullptr;
        m_FireTransformShell = group ? &group->transform() : nullptr;
    }
    // Ready at once: the first shot after becoming active leaves immediately.
    coolDownShoot = currentCoolDownShoot = m_CurrentWaittime;
    launchFTSkill = kLaunchForceSkill;
}

void TankShooting::onEnable() {
    tankWasActive_ = tankActive();
    if (tankWasActive_) loadBulletType();
}

bool TankShooting::tankActive() const { return !itTank || itTank->gameObject().activeInHierarchy(); }

// The turret lives apart from its tank, so the tank's activation is watched here: a tank that
// comes back (a new round) has its cannon ready; an inactive (dead) tank's cannon is silent.
bool TankShooting::followTankActivation() {
    const bool active = tankActive();
    if (active && !tankWasActive_) loadBulletType();
    tankWasActive_ = active;
    return active;
}

void TankShooting::start() {
    assetsNT = BattleSeam::currentEffectsContainer();
}

// ---------------------------------------------------------------------------------------------
// Every frame
// ---------------------------------------------------------------------------------------------
void TankShooting::update() {
    if (!followTankActivation()) return;
    reload();
    followBeam();
    checkSplit();
    steerHomingShell();
    invisibleLook();
}

void TankShooting::reload() {
    latencies = GeneralScript::latencies ? m_CurrentWaittime * 0.5f : m_CurrentWaittime;
    if (currentCoolDownShoot >= latencies) return;
    currentCoolDownShoot += Time::deltaTime();
    BattleSeam* battle = BattleSeam::current();
    if (Image* fill = battle ? battle->reloadImage() : nullptr) fill->setFillAmount(currentCoolDownShoot / latencies);
}

void TankShooting::followBeam() {
    Transform* beam = shellInstanceLaser.get();
    Transform* m = muzzle(0);
    if (beam && m) beam->setPosition(m->position());
}

void TankShooting::checkSplit() {
    Rigidbody* first = shellCase8.get();
    if (!first || !itTank) return;
    if (glm::distance(itTank->position(), first->transform().position()) < kSplitDistance) return;
    checkShoot = true;
    Fire8(2);
}

void TankShooting::steerHomingShell() {
    GameObject* shell = shellCase9.get();
    if (!shell || !itTank) return;
    Rigidbody* body = shell->getComponent<Rigidbody>();
    if (!body) return;
    const float speed = speedBullet * kHomingFactor;
    const float d = glm::distance(itTank->position(), shell->transform().position());
    if (d < kHomingFreeFlight) {
        body->setVelocity(transform().forward() * speed);
    } else if (Transform* target = tankNear.get()) {
        RotateTowards(*target, shell->transform(), kHomingTurnRate);
        body->setVelocity(shell->transform().forward() * speed);
    }
}

void TankShooting::invisibleLook() {
    if (!GeneralScript::invisibleTank) return;
    Transform* meshObject = transform().child(0);
    MeshRenderer* mesh = meshObject ? meshObject->gameObject().getComponent<MeshRenderer>() : nullptr;
    timeInvisible += Time::deltaTime();
    if (mesh) mesh->setMaterial(materialInvisible);
    if (timeInvisible < kInvisibleSeconds) return;
    timeInvisible = 0;
    GeneralScript::invisibleTank = false;
    const int type = GeneralScript::chooseTanks;
    if (mesh && type >= 0 && type < static_cast<int>(materialTank.size()))
        mesh->setMaterial(materialTank[static_cast<size_t>(type)]);
}

// ---------------------------------------------------------------------------------------------
// Firing
// ---------------------------------------------------------------------------------------------
void TankShooting::Shooting() {
    if (!followTankActivation()) return;
    if (currentCoolDownShoot < latencies) return;
    currentCoolDownShoot = 0;
    SwitchBullet(idTank);
}

// An unknown type fires nothing; the reload is spent all the same.
void TankShooting::SwitchBullet(int index) { fireByBulletType(*this, index); }

void TankShooting::Fire0(float speed) {
    playSound("BulletNormal");
    spawnShell(0, speed);
}

void TankShooting::Fire1(float speed) {
    playSound("Bulletx5");
    spawnShells(0, kVolleyShells - 1, speed);
}

void TankShooting::Fire2() {
    playSound("BulletLaser");
    Transform* m = muzzle(0);
    if (!m || !currentBullet) return;
    GameObject* beam = engine().instantiate(currentBullet, m->position(), m->rotation());
    PlayerShell::mark(*beam, idTank);
    // The beam rides on the fire points, not in the effects container.
    beam->transform().setParent(m_FireTransformShell.get());
    shellInstanceLaser = &beam->transform();
}

void TankShooting::Fire3() {
    playSound("BulletBomb");
    spawnShells(0, kTripleShells - 1, 1);
}

void TankShooting::Fire4(float speed) {
    playSound("BulletLienThanh");
    spawnShells(0, kTripleShells - 1, speed);
}

void TankShooting::Fire5(float speed) {
    playSound("BulletCrane");
    spawnShell(0, speed);
}

void TankShooting::Fire6(float speed) {
    playSound("Bullet3Timesx3");
    if (timeShoot < kVolleyBeat) spawnShell(0, speed);
    else spawnShells(0, kVolleyShells - 1, kVolleyFactor);
    if (timeShoot > kVolleyBeat - 1) timeShoot = 0;
}

void TankShooting::Fire7(float speed) {
    playSound("BulletPhao");
    spawnShell(0, speed);
}

void TankShooting::Fire8(float speed) {
    if (checkShoot) {
        splitFirstShell(speed);
        return;
    }
    playSound("Bullet1x3");
    GameObject* shell = spawnShell(0, speed);
    // A new first shell replaces the one in flight, which then never splits.
    shellCase8 = shell ? shell->getComponent<Rigidbody>() : nullptr;
}

void TankShooting::splitFirstShell(float speed) {
    checkShoot = false;
    if (Rigidbody* first = shellCase8.get()) {
        GameObject& shell = first->gameObject();
        if (ParticleSystem* burst = PlayerShell::explosionParticles(shell)) {
            burst->transform().setParent(nullptr);
            burst->play();
            engine().destroy(&burst->gameObject(), burst->main().duration);
        }
        engine().destroy(&shell);
    }
    shellCase8 = nullptr;
    // The three leave from the tank's own muzzles, not from the split point.
    for (int i = 1; i <= kTripleShells; ++i) spawnShell(i, speed, kSplitScale);
}

void TankShooting::Fire9() {
    playSound("BulletDuoi");
    const TargetChoice choice =
        itTank ? TargetChoice::nearest(BattleSeam::currentTargetList(), itTank->position(), itTank.get()) : TargetChoice{};
    tankNear = choice.target;
    distaceTarget = choice.distance;
    GameObject* shell = spawnShell(0, 0, 1, false);
    shellCase9 = shell;
}

void TankShooting::RotateTowards(Transform& randomTank, Transform& itMe, float speeds) {
    TankTurrentMovement::RotateTowards(randomTank, itMe, speeds);
}

// ---------------------------------------------------------------------------------------------
// Helpers
// ---------------------------------------------------------------------------------------------
void TankShooting::playSound(const std::string& name) {
    Transform* audios = itTank ? itTank->find("Audios") : nullptr;
    Transform* holder = audios ? audios->find(name) : nullptr;
    AudioSource* source = holder ? holder->gameObject().getComponent<AudioSource>() : nullptr;
    if (!source) {
        Log::warn("cannon", "the tank has no sound \"{}\" under \"Audios\"", name);
        return;
    }
    if (GeneralScript::isMode(BattleMode::Demo)) source->stop();
    else if (GeneralScript::onOffSound) source->play();
}

Transform* TankShooting::muzzle(int index) const {
    Transform* group = m_FireTransformShell.get();
    return group ? group->child(index) : nullptr;
}

GameObject* TankShooting::spawnShell(int index, float factor, float scale, bool withVelocity) {
    Transform* m = muzzle(index);
    if (!m || !currentBullet) {
        Log::warn("cannon", "bullet type {} has no template or no muzzle {}", pickBullet, index);
        return nullptr;
    }
    GameObject* shell = engine().instantiate(currentBullet, m->position(), m->rotation());
    PlayerShell::mark(*shell, idTank);
    if (scale != 1.0f) shell->transform().setLocalScale(glm::vec3(scale));
    shell->transform().setParent(assetsNT ? &assetsNT->transform() : nullptr);
    if (withVelocity)
        if (Rigidbody* body = shell->getComponent<Rigidbody>()) body->setVelocity(m->forward() * m_CurrentLaunchForce * factor);
    return shell;
}

void TankShooting::spawnShells(int first, int last, float factor) {
    for (int i = first; i <= last; ++i) spawnShell(i, factor);
}

} // namespace ta
