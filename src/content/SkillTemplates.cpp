#include "content/SkillTemplates.h"

#include "ai/CompetitorSkillKit.h"
#include "combat/SkillSoundLoop.h"
#include "content/EffectParts.h"
#include "content/ExplosionLooks.h"
#include "content/SkillIcons.h"
#include "content/SoundBank.h"
#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/PhysicsWorld.h"  // completes the Bullet types a collider holds
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "player/PlayerSkills.h"
#include "player/Skill12.h"
#include "player/Skill12Warning.h"

namespace ta {

namespace {

// The shields are glass: a faint bubble and open hoops, so the tank inside stays in plain sight.
constexpr glm::vec4 kShieldGold{1.0f, 0.82f, 0.25f, 0.16f};
constexpr glm::vec4 kShieldGoldRing{1.0f, 0.88f, 0.35f, 0.85f};
constexpr glm::vec4 kShieldBlue{0.30f, 0.80f, 1.0f, 0.18f};
constexpr glm::vec4 kShieldBlueRing{0.55f, 0.92f, 1.0f, 0.85f};
constexpr float kShieldHoop = 1.03f;        // across, in the shield's units
constexpr float kShieldHoopThickness = 0.035f;  // and of the other lasting skills' hoops
constexpr glm::vec4 kDust{0.62f, 0.52f, 0.36f, 0.75f};
constexpr glm::vec4 kSpeedGlow{0.35f, 1.0f, 0.45f, 0.55f};
constexpr glm::vec4 kReloadGlow{1.0f, 0.55f, 0.10f, 0.75f};
constexpr glm::vec4 kZoomGlow{0.85f, 0.40f, 1.0f, 0.9f};
constexpr glm::vec4 kZoomOutGlow{0.95f, 0.95f, 1.0f, 0.9f};
constexpr glm::vec4 kRainShell{1.0f, 0.42f, 0.12f, 1.0f};
constexpr glm::vec4 kRainTrail{1.0f, 0.80f, 0.30f, 0.8f};
constexpr glm::vec4 kMarker{1.0f, 0.15f, 0.10f, 0.35f};
constexpr glm::vec4 kMarkerRing{1.0f, 0.25f, 0.15f, 0.9f};

constexpr float kRainShellRadius = 0.3f;
constexpr float kRainShellMass = 0.2f;

// Short names for the EffectParts functions. A call through a function pointer cannot use default
// arguments, so the calls below must pass every argument, and an overload added to one of these
// functions would leave auto unable to choose.
constexpr auto mesh = &EffectParts::mesh;
constexpr auto flatRing = &EffectParts::flatRing;
constexpr auto emitter = &EffectParts::emitter;
constexpr auto loopSound = &EffectParts::loopSound;

void shieldLook(GameObject& root, const glm::vec4& glass, const glm::vec4& ring) {
    mesh(root, "Bubble", MeshKind::Sphere, glass, {0, 0.1f, 0}, glm::vec3(1.0f));
    EffectParts::hoop(root, "Ring", ring, kShieldHoop, kShieldHoopThickness, 0.1f);
}

} // namespace

Prefab SkillTemplates::shield() {
    return Prefab("Shield1", [](GameObject& root) {
        shieldLook(root, kShieldGold, kShieldGoldRing);
        loopSound(root, SoundBank::kShieldSound);
        root.addComponent<Skill1>();
    });
}

Prefab SkillTemplates::timedShield() {
    return Prefab("Shield2", [](GameObject& root) {
        shieldLook(root, kShieldBlue, kShieldBlueRing);
        // A second ring upright, so the timed shield reads differently from the one-hit one.
        GameObject* upright = EffectParts::hoop(root, "RingUpright", kShieldBlueRing, kShieldHoop, kShieldHoopThickness, 0.1f);
        upright->transform().setLocalEulerAngles({90, 0, 0});
        emitter(root, "Sparks", kShieldBlueRing, 0.18f, 1.2f, 18, 0.6f)->shape().radius = 1.2f;
        loopSound(root, SoundBank::kTimedShieldSound);
        root.addComponent<Skill2>();
    });
}

// Shares Skill3 with speedTrail, but only this one carries the sound, so the loop is not doubled
// when both are on the tank.
Prefab SkillTemplates::dustTrail() {
    return Prefab("BustSpeed", [](GameObject& root) {
        ParticleSystem* dust = emitter(root, "Dust", kDust, 0.6f, 0.8f, 50, 0.8f);
        dust->main().gravityModifier = -0.05f;  // the dust drifts up a little as it is left behind
        loopSound(root, SoundBank::kSpeedSound);
        root.addComponent<Skill3>();
    });
}

Prefab SkillTemplates::speedTrail() {
    return Prefab("BustSpeedTrail", [](GameObject& root) {
        // A green glow on the ground round the tank and green streaks it leaves behind.
        mesh(root, "Glow", MeshKind::Cylinder, kSpeedGlow, {0, 0.05f, 0}, {1.7f, 0.02f, 1.7f});
        emitter(root, "Streaks", kSpeedGlow, 0.45f, 0.3f, 40, 0.9f);
        root.addComponent<Skill3>();
    });
}

Prefab SkillTemplates::quickReload() {
    return Prefab("Latencies", [](GameObject& root) {
        // An open hoop: the turret it sits on stays in sight.
        EffectParts::hoop(root, "Ring", kReloadGlow, 1.1f, kShieldHoopThickness, 0.0f);
        emitter(root, "Sparks", kReloadGlow, 0.16f, 2.0f, 35, 0.35f);
        loopSound(root, SoundBank::kQuickReloadSound);
        root.addComponent<Skill4>();
    });
}

// The enlarge effects stay on the tank while it is big: a purple ring round it and purple sparks
// rising from it, after a burst as it grows.
Prefab SkillTemplates::zoomIn() {
    return Prefab("skZoomIn", [](GameObject& root) {
        EffectParts::hoop(root, "Ring", kZoomGlow, 2.8f, 2 * kShieldHoopThickness, 0.1f);
        mesh(root, "Glow", MeshKind::Cylinder, kZoomGlow * glm::vec4(1, 1, 1, 0.35f), {0, 0.05f, 0}, {2.6f, 0.02f, 2.6f});
        ParticleSystem* burst = emitter(root, "Burst", kZoomGlow, 0.6f, 6.0f, 0, 0.7f);
        burst->main().looping = false;
        burst->emission().burstCount = 60;
        ParticleSystem* sparks = emitter(root, "Sparks", kZoomGlow, 0.35f, 1.5f, 30, 1.0f);
        sparks->main().gravityModifier = -0.3f;  // they rise
        sparks->shape().radius = 1.6f;
        loopSound(root, SoundBank::kEnlargeSound);
        root.addComponent<Skill5>();
    });
}

Prefab SkillTemplates::zoomOut() {
    return Prefab("skZoomOut", [](GameObject& root) {
        // Near the end: a white ring and sparks that fall, the tank is about to shrink.
        EffectParts::hoop(root, "Ring", kZoomOutGlow, 2.4f, 2 * kShieldHoopThickness, 0.15f);
        ParticleSystem* fall = emitter(root, "Sparkle", kZoomOutGlow, 0.4f, 2.5f, 40, 0.8f);
        fall->main().gravityModifier = 0.6f;
        fall->shape().radius = 1.6f;
        loopSound(root, SoundBank::kEnlargeSound);
        root.addComponent<Skill5>();
    });
}

Prefab SkillTemplates::rainShell() {
    return Prefab("BulletRain", [](GameObject& root) {
        // Pointed down: the skill sends it along its own forward direction.
        root.transform().setLocalEulerAngles({90, 0, 0});
        // A capsule's long axis is its own y. The child's quarter turn lays it along the root's
        // forward z, so the shell points the way it flies; without it the shell would fall
        // sideways on.
        GameObject* body = mesh(root, "Mesh", MeshKind::Capsule, kRainShell, {0, 0, 0}, {0.4f, 0.9f, 0.4f});
        body->transform().setLocalEulerAngles({90, 0, 0});
        emitter(root, "Trail", kRainTrail, 0.3f, 0.2f, 40, 0.45f);
        Rigidbody* rb = root.addComponent<Rigidbody>();
        rb->setMass(kRainShellMass);
        // The skill alone sets the shell's speed; gravity would add to it on the way down.
        rb->setUseGravity(false);
        auto* collider = root.addComponent<SphereCollider>();
        collider->setRadius(kRainShellRadius);
        // A trigger reports what it overlaps without pushing it, so the shell does not shove a
        // tank.
        collider->setIsTrigger(true);
        // The burst is a child with its own particles and sound. The build call must leave both on
        // it, because they are fetched from it below and the particle pointer is used unchecked.
        GameObject* burst = root.engine().createObject(ExplosionLooks::kBurstChildName, &root.transform());
        ExplosionLooks::burst(ExplosionLooks::shellExplosion()).build(*burst);
        ParticleSystem* explosion = burst->getComponent<ParticleSystem>();
        loopSound(root, SoundBank::kRainSound);
        Skill12* shell = root.addComponent<Skill12>();
        shell->m_ExplosionParticles = explosion;
        shell->m_ExplosionAudio = explosion->getComponent<AudioSource>();
    });
}

Prefab SkillTemplates::rainMarker() {
    return Prefab("TargetBulletRain", [](GameObject& root) {
        mesh(root, "Disc", MeshKind::Cylinder, kMarker, {0, 0, 0}, {2.6f, 0.02f, 2.6f});
        flatRing(root, "Ring", kMarkerRing, 2.9f, 0.01f);
        // Lifted by 0.02 so that its face does not share a plane with the disc's and flicker.
        mesh(root, "Dot", MeshKind::Cylinder, kMarkerRing, {0, 0.02f, 0}, {0.5f, 0.02f, 0.5f});
        // A faint column of light, seen from the tilted arena camera before the shell arrives.
        mesh(root, "Column", MeshKind::Cylinder, glm::vec4(1.0f, 0.3f, 0.2f, 0.18f), {0, 2.5f, 0}, {0.35f, 5.0f, 0.35f});
        root.addComponent<Skill12Warning>();
    });
}

namespace {

// The player's skill slots and a competitor's kit name the lasting skills' templates alike.
template <class Holder>
void giveLasting(Holder& skills) {
    skills.prefabShield1 = SkillTemplates::shield();
    skills.prefabShield2 = SkillTemplates::timedShield();
    skills.prefabBustSpeed = SkillTemplates::dustTrail();
    skills.prefabBustSpeedTrail = SkillTemplates::speedTrail();
    skills.prefabZoomInTank = SkillTemplates::zoomIn();
    skills.prefabZoomOutTank = SkillTemplates::zoomOut();
}

} // namespace

void SkillTemplates::equipLasting(CompetitorSkillKit& kit) { giveLasting(kit); }

void SkillTemplates::equip(PlayerSkills& skills) {
    giveLasting(skills);
    skills.prefabBulletRain = rainShell();
    skills.prefabTargetBulletRain = rainMarker();
    skills.imgSkill = SkillIcons::skillIcons(skills.engine());
}

} // namespace ta
