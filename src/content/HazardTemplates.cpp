/*
 * Describes each arena hazard as a template whose build function puts together the collider, body,
 * sounds and rule component when an instance is made. Hazards that blast get a linked burst child,
 * so their explosion is ready before they hit anything. What is merely seen is skipped in a
 * headless run, while colliders, bodies and sounds stay, so the rules meet the same objects either
 * way.
 */
#include "content/HazardTemplates.h"

#include "content/EffectParts.h"
#include "content/ExplosionLooks.h"
#include "content/SoundBank.h"
#include "maps/BigFireTrap3.h"
#include "maps/BombPlaneTrap.h"
#include "maps/BombTrap4.h"
#include "maps/FireBall.h"
#include "maps/HazardPiece.h"
#include "maps/LaserBulletTrap.h"
#include "maps/Meteorites.h"
#include "maps/Signaling.h"
#include "maps/SnowBallTrap7.h"
#include "maps/Stones.h"
#include "maps/TrapBullet6.h"
#include "platform/Engine.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSource.h"
#include "platform/effects/LineRenderer.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"  // completes the Bullet types a collider holds
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshKind.h"
#include "projectiles/LightningBolt.h"

namespace ta {

namespace {

const glm::vec4 kMeteorColor{1.0f, 0.45f, 0.12f, 1};
const glm::vec4 kMarkerColor{1.0f, 0.15f, 0.10f, 1};
const glm::vec4 kStoneColor{0.50f, 0.46f, 0.42f, 1};
const glm::vec4 kFlameColor{1.0f, 0.50f, 0.08f, 1};
const glm::vec4 kEmberColor{1.0f, 0.22f, 0.05f, 1};
const glm::vec4 kPlaneColor{0.22f, 0.26f, 0.22f, 1};
const glm::vec4 kPlaneWingColor{0.30f, 0.34f, 0.28f, 1};
const glm::vec4 kBombColor{0.08f, 0.08f, 0.08f, 1};
const glm::vec4 kLavaColor{1.0f, 0.32f, 0.04f, 1};
const glm::vec4 kLavaCoreColor{1.0f, 0.85f, 0.25f, 1};
const glm::vec4 kBulletColor{1.0f, 0.90f, 0.35f, 1};
const glm::vec4 kSnowColor{0.97f, 0.98f, 1.0f, 1};
const glm::vec4 kSnowShadeColor{0.75f, 0.85f, 0.98f, 1};

constexpr float kStoneMass = 1.0f;  // light: a stone bumps a tank, the push does the rest
// These sizes scale the root, so a hazard's meshes and its collider grow together.
constexpr float kMeteoriteSize = 1.2f;
constexpr float kBombSize = 0.5f;
constexpr float kPlaneSpan = 6.0f;
constexpr float kLavaBallSize = 1.4f;  // before the controller's 0.7
constexpr float kBulletSize = 0.35f;
constexpr float kSnowBallSize = 1.3f;

// Headless nothing is drawn: the hazards are built without their meshes, trails and particles,
// which no rule reads, and so cost nothing to make, step and remove.
bool seen(const GameObject& root) { return !root.engine().config().unseen; }

// The burst a blast hazard leaves: a child "Explosion" with its particles and its sound, linked;
// headless the sound alone.
void addBurst(GameObject& root, HazardBlast& blast, const BurstLook& look) {
    // The sound child keeps the burst's name and is still linked, but the particle link is left
    // unset, so code that uses it must allow for none.
    if (!seen(root)) {
        GameObject* sound = root.engine().createObject(ExplosionLooks::kBurstChildName, &root.transform());
        blast.m_ExplosionAudio = sound->addComponent<AudioSource>(look.sound);
        return;
    }
    GameObject* burst = root.engine().instantiate(ExplosionLooks::burst(look), &root.transform());
    burst->transform().setLocalPosition({0, 0, 0});
    // Both links point into the child, not the root. A stone can therefore carry its rumble on the
    // root and its burst sound here without the two being confused.
    blast.m_ExplosionParticles = burst->getComponent<ParticleSystem>();
    blast.m_ExplosionAudio = burst->getComponent<AudioSource>();
}

// The collider is added by the caller; this sets just the mass and whether the body falls.
Rigidbody* addBody(GameObject& root, float mass, bool gravity) {
    auto* body = root.addComponent<Rigidbody>();
    body->setMass(mass);
    body->setUseGravity(gravity);
    return body;
}

// A hazard's burst: the shell's, in the hazard's colour and size.
BurstLook hazardBurst(const glm::vec4& color, float size, int count) {
    // Speed, duration, lifetime and sound stay those of the shell explosion, so a change to that
    // look reaches these hazards too.
    BurstLook look = ExplosionLooks::shellExplosion();
    look.color = color;
    look.size = size;
    look.count = count;
    return look;
}

BurstLook meteoriteBurst() { return hazardBurst(kMeteorColor, 0.9f, 36); }
// Passes the shell's own particle count back in, so stones differ from a shell in colour and size
// alone.
BurstLook stoneBurst() { return hazardBurst(kStoneColor, 0.7f, ExplosionLooks::shellExplosion().count); }
BurstLook lavaBurst() { return hazardBurst(kLavaColor, 0.8f, 30); }
BurstLook snowBurst() { return hazardBurst(kSnowColor, 0.7f, 30); }

} // namespace

// Can be called again at no harm: each clip is looked up first and added once. The templates that
// play these loops call it while they build, so they work whichever of them is made first.
void HazardTemplates::ensureSounds(Engine& engine) {
    AudioClipRegistry& clips = engine.service<AudioService>().clips();
    // One constant sets both the sample count and the generated length, which have to agree. As a
    // constexpr it can be read inside the lambdas without a capture; an ordinary float could not.
    constexpr float kLoopSeconds = 1.0f;
    if (!clips.contains(kLaserHum))
        clips.addGenerated(kLaserHum, static_cast<int>(kLoopSeconds * SoundBank::kSampleRate), SoundBank::kSampleRate,
                           [] { return SoundBank::hum(kLoopSeconds, 330.0f, 8.0f); });
    if (!clips.contains(kStoneRumble))
        clips.addGenerated(kStoneRumble, static_cast<int>(kLoopSeconds * SoundBank::kSampleRate),
                           SoundBank::kSampleRate, [] { return SoundBank::motor(kLoopSeconds, 40.0f, 61u); });
}

Prefab HazardTemplates::laserBeam() {
    return Prefab("LaserBulletTrap", [](GameObject& root) {
        ensureSounds(root.engine());
        // The false picks the look of a beam that is not the player's. The line is added even when
        // nothing is drawn; the lightning beside it is left out then.
        ExplosionLooks::styleLaser(*root.addComponent<LineRenderer>(), false);
        root.addComponent<LaserBulletTrap>();
        if (seen(root)) ExplosionLooks::handOver(*root.addComponent<LightningBolt>());
        EffectParts::loopSound(root, kLaserHum);
    });
}

Prefab HazardTemplates::meteorite() {
    return Prefab("Meteorites", [](GameObject& root) {
        ExplosionLooks::ensureSounds(root.engine());
        // The rock mesh has scale 1, so the rock ends up 1.2 times its unit size in the world, and
        // the collider with it.
        root.transform().setLocalScale(glm::vec3(kMeteoriteSize));
        if (seen(root)) {
            EffectParts::mesh(root, "Rock", MeshKind::Sphere, kMeteorColor, {0, 0, 0}, glm::vec3(1.0f));
            EffectParts::emitter(root, "Trail", kEmberColor, 0.4f, 0.5f, 30.0f, 0.4f);
        }
        // A trigger reports what it touches without pushing it, so the falling rock does not shove
        // a tank aside. Gravity on the body brings it down.
        root.addComponent<SphereCollider>()->setIsTrigger(true);
        addBody(root, 1.0f, true);
        addBurst(root, *root.addComponent<Meteorites>(), meteoriteBurst());
    });
}

Prefab HazardTemplates::signaling() {
    return Prefab("SignalingTarget", [](GameObject& root) {
        if (seen(root)) {
            EffectParts::flatRing(root, "Ring", kMarkerColor, 3.0f, 0.0f);
            // Raised by 0.01 so that its top face does not coincide with the ring's, which would
            // flicker.
            EffectParts::flatRing(root, "Core", {1.0f, 0.85f, 0.2f, 1}, 1.0f, 0.01f);
        }
        // A marker with no collider or body: tanks and shells pass through it.
        root.addComponent<Signaling>();
    });
}

Prefab HazardTemplates::stone() {
    return Prefab("Stones", [](GameObject& root) {
        // Two sets of sounds are needed: the rumble is registered by this class, the burst's sound
        // by ExplosionLooks.
        ensureSounds(root.engine());
        ExplosionLooks::ensureSounds(root.engine());
        if (seen(root)) EffectParts::mesh(root, "Boulder", MeshKind::Sphere, kStoneColor, {0, 0, 0}, glm::vec3(1.0f));
        // Left solid, unlike the meteorite's trigger, so the stone rests on the ground, rolls and
        // bumps into tanks.
        root.addComponent<SphereCollider>();
        addBody(root, kStoneMass, true);
        EffectParts::loopSound(root, kStoneRumble);
        addBurst(root, *root.addComponent<Stones>(), stoneBurst());
    });
}

Prefab HazardTemplates::smallFire() {
    return Prefab("SmallFire", [](GameObject& root) {
        if (seen(root)) {
            EffectParts::mesh(root, "Flame", MeshKind::Cone, kFlameColor, {0, 0.3f, 0}, {0.6f, 0.6f, 0.6f});
            EffectParts::emitter(root, "Sparks", kFlameColor, 0.25f, 1.5f, 12.0f, 0.6f);
        }
        // Neither collider nor body is added, so this fire cannot be bumped into and physics does
        // not move it.
        root.addComponent<HazardPiece>();
    });
}

Prefab HazardTemplates::bigFire() {
    return Prefab("BigFireTrap3", [](GameObject& root) {
        if (seen(root)) {
            EffectParts::mesh(root, "Embers", MeshKind::Cylinder, kEmberColor, {0, 0.1f, 0}, {1.2f, 0.2f, 1.2f});
            EffectParts::mesh(root, "Flame", MeshKind::Cone, kFlameColor, {0, 0.6f, 0}, {1.0f, 1.2f, 1.0f});
            EffectParts::mesh(root, "Core", MeshKind::Cone, {1.0f, 0.9f, 0.3f, 1}, {0, 0.45f, 0}, {0.5f, 0.8f, 0.5f});
            EffectParts::emitter(root, "Flames", kFlameColor, 0.5f, 2.5f, 30.0f, 0.8f);
        }
        // Solid, so that a tank running into it is burnt; kinematic, so that it stays put as it
        // grows and shrinks and the navigation mesh does not route round it.
        BoxCollider* box = root.addComponent<BoxCollider>();
        // Raised by half a unit so that a box one unit high stands on the fire's base instead of
        // sinking halfway into the ground.
        box->setCenter({0, 0.5f, 0});
        // A kinematic body is moved by code and not by forces, so a tank that hits it cannot push
        // it away. The mass has no say while it is kinematic.
        addBody(root, 1.0f, false)->setIsKinematic(true);
        // This clip is one of SoundBank's own, so ensureSounds is not called here.
        EffectParts::loopSound(root, SoundBank::kCrackleSound);
        root.addComponent<BigFireTrap3>();
    });
}

Prefab HazardTemplates::bomb() {
    return Prefab("BombTrap4", [](GameObject& root) {
        ExplosionLooks::ensureSounds(root.engine());
        // The root's 0.5 applies to the parts as well: the shell's 0.8 width scale comes to 0.4 in
        // the world.
        root.transform().setLocalScale(glm::vec3(kBombSize));
        if (seen(root)) EffectParts::mesh(root, "Shell", MeshKind::Capsule, kBombColor, {0, 0, 0}, {0.8f, 1.0f, 0.8f});
        // A trigger again: the bomb falls through what it touches, and the contact is reported to
        // its component.
        root.addComponent<SphereCollider>()->setIsTrigger(true);
        addBody(root, 1.0f, true);
        addBurst(root, *root.addComponent<BombTrap4>(), ExplosionLooks::bombExplosion());
    });
}

Prefab HazardTemplates::bombPlane() {
    return Prefab("BombPlaneTrap", [](GameObject& root) {
        if (seen(root)) {
            EffectParts::mesh(root, "Fuselage", MeshKind::Capsule, kPlaneColor, {0, 0, 0}, {1.0f, 1.0f, 5.0f});
            EffectParts::mesh(root, "Wings", MeshKind::Box, kPlaneWingColor, {0, 0, 0.3f}, {kPlaneSpan, 0.15f, 1.4f});
            EffectParts::mesh(root, "Tail", MeshKind::Box, kPlaneWingColor, {0, 0.5f, -2.2f}, {2.2f, 0.8f, 0.6f});
        }
        // Made in headless runs too, because the plane drops its bombs from here. As a child it
        // keeps its place 0.8 below the plane wherever that flies.
        GameObject* release = root.engine().createObject("BombRelease", &root.transform());
        release->transform().setLocalPosition({0, -0.8f, 0});
        release->transform().setLocalEulerAngles({90, 0, 0});  // straight down
        EffectParts::loopSound(root, SoundBank::kPlaneSound);
        auto* plane = root.addComponent<BombPlaneTrap>();
        // This hands over a template, not a bomb: nothing is created until the plane instantiates
        // it. The plane itself has no collider or body, so it is its component that has to move
        // it.
        plane->prefabsBomb = bomb();
        plane->fileBomb = &release->transform();
    });
}

Prefab HazardTemplates::fireBall() {
    return Prefab("FireBall", [](GameObject& root) {
        ExplosionLooks::ensureSounds(root.engine());
        // Together with the 0.7 noted at the constant, the ball ends up at 1.4 * 0.7 = 0.98.
        root.transform().setLocalScale(glm::vec3(kLavaBallSize));
        if (seen(root)) {
            EffectParts::mesh(root, "Lava", MeshKind::Sphere, kLavaColor, {0, 0, 0}, glm::vec3(1.0f));
            EffectParts::mesh(root, "Core", MeshKind::Sphere, kLavaCoreColor, {0, 0, 0}, glm::vec3(0.7f));
            EffectParts::emitter(root, "Smoke", kEmberColor, 0.4f, 0.6f, 25.0f, 0.5f);
        }
        // Solid, so the ball collides with the ground and tanks instead of passing through, and
        // gravity gives it a falling path.
        root.addComponent<SphereCollider>();
        addBody(root, 1.0f, true);
        addBurst(root, *root.addComponent<FireBall>(), lavaBurst());
    });
}

Prefab HazardTemplates::gunBullet() {
    return Prefab("TrapBullet6", [](GameObject& root) {
        ExplosionLooks::ensureSounds(root.engine());
        root.transform().setLocalScale(glm::vec3(kBulletSize));
        // Stretched along z: at root scale 0.35 the length scale of 1.6 comes to 0.56. The
        // collider stays a sphere, so the drawn length has no effect on hits.
        if (seen(root)) EffectParts::mesh(root, "Slug", MeshKind::Capsule, kBulletColor, {0, 0, 0}, {0.7f, 0.7f, 1.6f});
        root.addComponent<SphereCollider>()->setIsTrigger(true);
        addBody(root, 0.2f, false);  // flies straight, level with the hulls
        addBurst(root, *root.addComponent<TrapBullet6>(), ExplosionLooks::bulletBurst(0));
    });
}

Prefab HazardTemplates::snowBall() {
    return Prefab("SnowBallTrap7", [](GameObject& root) {
        ExplosionLooks::ensureSounds(root.engine());
        root.transform().setLocalScale(glm::vec3(kSnowBallSize));
        if (seen(root)) {
            EffectParts::mesh(root, "Snow", MeshKind::Sphere, kSnowColor, {0, 0, 0}, glm::vec3(1.0f));
            // With spheres one unit wide, the shade reaches down to -0.12 - 0.45 = -0.57 and the
            // snow to -0.5. The shade therefore shows as a darker underside and stays hidden
            // inside the snow at the top.
            EffectParts::mesh(root, "Shade", MeshKind::Sphere, kSnowShadeColor, {0, -0.12f, 0}, glm::vec3(0.9f));
        }
        // A solid capsule, where the other round hazards use a sphere. It takes its size from the
        // root's scale, as no radius or height is set.
        root.addComponent<CapsuleCollider>();
        addBody(root, 1.0f, true);
        addBurst(root, *root.addComponent<SnowBallTrap7>(), snowBurst());
    });
}

} // namespace ta
