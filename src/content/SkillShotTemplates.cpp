/*
 * Describes each skill shot as a Prefab: a name and a function that fills a root object with
 * meshes, particles, physics and, for most of them, an effect component whose pointers are set to
 * the parts just made. The helpers in the first unnamed namespace supply the recurring parts, so a
 * shell is mostly a list of colours and sizes. Objects that leave others behind hold those as
 * nested prefabs: the blood shot carries its two marks, the plane its bomb. At the end a single
 * template function hands the whole set to the player's cannon or to a competitor's kit.
 */
#include "content/SkillShotTemplates.h"

#include "combat/SkillSoundLoop.h"
#include "content/EffectParts.h"
#include "content/ExplosionLooks.h"
#include "content/SkillTemplates.h"
#include "content/SoundBank.h"
#include "content/TankCatalog.h"
#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/effects/LineRenderer.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"  // completes the Bullet types a collider holds
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "player/Skill11.h"
#include "player/Skill14.h"
#include "player/Skill17.h"
#include "player/Skill18.h"
#include "player/Skill19.h"
#include "player/Skill6.h"
#include "player/SkillBlastShells.h"
#include "player/TankShooting.h"
#include "state/Tags.h"

namespace ta {

namespace {

// Short names for the shared part makers, held as function pointers. A pointer carries no default
// arguments, so every call through these names has to pass each parameter.
constexpr auto mesh = &EffectParts::mesh;
constexpr auto flatRing = &EffectParts::flatRing;
constexpr auto emitter = &EffectParts::emitter;

// Colours of the shots, each its own so that a glance tells them apart.
constexpr glm::vec4 kRock{0.62f, 0.48f, 0.30f, 1.0f};
constexpr glm::vec4 kDrillTip{0.85f, 0.85f, 0.80f, 1.0f};
constexpr glm::vec4 kDust{0.78f, 0.64f, 0.45f, 0.85f};
constexpr glm::vec4 kTwinCyan{0.45f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kPink{1.0f, 0.25f, 0.70f, 1.0f};
constexpr glm::vec4 kFlame{1.0f, 0.40f, 0.08f, 1.0f};
constexpr glm::vec4 kFlameTrail{1.0f, 0.75f, 0.25f, 0.85f};
constexpr glm::vec4 kRocketGreen{0.55f, 1.0f, 0.20f, 1.0f};
constexpr glm::vec4 kNose{0.95f, 0.95f, 0.95f, 1.0f};
constexpr glm::vec4 kSmoke{0.75f, 0.75f, 0.72f, 0.6f};
constexpr glm::vec4 kVioletCore{0.80f, 0.45f, 1.0f, 1.0f};
// The low alpha matters: the halo sphere encloses the core, and an opaque one would hide it.
constexpr glm::vec4 kVioletGlow{0.70f, 0.35f, 1.0f, 0.35f};
constexpr glm::vec4 kBombBlack{0.10f, 0.10f, 0.12f, 1.0f};
// Shared by the bouncing bomb's band and the fins of the plane's bomb.
constexpr glm::vec4 kWarnRed{1.0f, 0.15f, 0.10f, 1.0f};
constexpr glm::vec4 kPlaneBody{0.42f, 0.50f, 0.32f, 1.0f};
constexpr glm::vec4 kPlaneWing{0.36f, 0.43f, 0.27f, 1.0f};
constexpr glm::vec4 kRoundel{0.95f, 0.20f, 0.15f, 1.0f};
constexpr glm::vec4 kCrackerRed{0.95f, 0.10f, 0.15f, 1.0f};
constexpr glm::vec4 kCrackerGold{1.0f, 0.85f, 0.15f, 1.0f};
constexpr glm::vec4 kFuse{1.0f, 0.65f, 0.15f, 0.9f};
constexpr glm::vec4 kWave{0.75f, 0.90f, 1.0f, 0.45f};
constexpr glm::vec4 kWaveRing{0.90f, 0.97f, 1.0f, 0.9f};
// Used for the blood shell, its burst and the harmful mark, so the three read as one effect.
constexpr glm::vec4 kBlood{0.85f, 0.02f, 0.12f, 1.0f};
constexpr glm::vec4 kBloodTrail{0.65f, 0.0f, 0.08f, 0.8f};
constexpr glm::vec4 kHealGreen{0.30f, 1.0f, 0.35f, 0.9f};
constexpr glm::vec4 kLightGold{1.0f, 0.92f, 0.45f, 1.0f};
constexpr glm::vec4 kLightWhite{1.0f, 1.0f, 0.95f, 0.95f};

// Also used by the bouncing bomb, which sets up its own body instead of calling shellBody.
constexpr float kShellMass = 0.2f;
// Drives the whole bomb: the mesh is 0.9 wide, the band 0.45 * 2.3 = 1.035, so it stands out a
// little from the ball, the fuse sits 0.45 up, and the capsule takes the same radius. Change the
// size here and they stay in step.
constexpr float kBounceBombRadius = 0.45f;
constexpr float kBounceBombBounciness = 0.7f;
// The light group's muzzle in SkillFirePoints works out its dip from its own range of 10. Change
// both together, or the far end of the beam no longer comes down to kBeamEndHeight.
constexpr float kBeamLength = 10.0f;  // the beam's reach, Skill19's maxDistance

// Takes what differs from shot to shot; duration and lifetime are the same for all, and any other
// field keeps BurstLook's default. The look is returned by value, so a caller can still adjust it,
// as the push shot does with its lifetime.
BurstLook burstOf(const glm::vec4& color, float size, float speed, int count, const char* sound) {
    BurstLook look;
    look.color = color;
    look.size = size;
    look.speed = speed;
    look.count = count;
    look.duration = 0.8f;
    look.lifetime = 0.6f;
    look.sound = sound;
    return look;
}

// A bomb's burst, sized to the reach of its blast.
BurstLook bombBurst(float size, float speed, int count) {
    // Starts from the shared bomb look, so whatever is not replaced below, its sound included,
    // stays common to all bombs.
    BurstLook look = ExplosionLooks::bombExplosion();
    look.size = size;
    look.speed = speed;
    look.count = count;
    return look;
}

// A body without gravity carrying a trigger sphere: the shape every skill shell flies with.
void shellBody(GameObject& root, float radius, bool gravity = false) {
    Rigidbody* body = root.addComponent<Rigidbody>();
    body->setMass(kShellMass);
    body->setUseGravity(gravity);
    auto* sphere = root.addComponent<SphereCollider>();
    sphere->setRadius(radius);
    sphere->setIsTrigger(true);
}

// The burst child, waiting for its explosion; its sound sits on the same object.
ParticleSystem* burstChild(GameObject& root, const BurstLook& look) {
    // The look is built straight onto the child, which is what gives it the particle system, so
    // the lookup has to come after build. blastShell also reads an AudioSource from this same
    // object.
    GameObject* burst = root.engine().createObject(ExplosionLooks::kBurstChildName, &root.transform());
    ExplosionLooks::burst(look).build(*burst);
    return burst->getComponent<ParticleSystem>();
}

// A trail left behind in flight.
ParticleSystem* trail(GameObject& root, const glm::vec4& color, float size, float rate = 45, float lifetime = 0.35f) {
    // The particles barely move by themselves. About rate * lifetime of them are alive at once: 45
    // * 0.35, or roughly 16, with the defaults, and 50 * 0.45, or roughly 22, for the drill's
    // dust. Raising either value thickens the trail and adds particles for each shell in flight.
    return emitter(root, "Trail", color, size, 0.3f, rate, lifetime);
}

// A capsule lying along the flight direction.
GameObject* lyingCapsule(GameObject& root, const char* name, const glm::vec4& color, const glm::vec3& size,
                         const glm::vec3& at = {}) {
    // The capsule's long axis is its own y; 90 degrees about x turns that axis onto the root's +z.
    // So size.y is the length along the flight, x and z are the thickness, while `at` stays in the
    // root's frame.
    GameObject* o = mesh(root, name, MeshKind::Capsule, color, at, size);
    o->transform().setLocalEulerAngles({90, 0, 0});
    return o;
}

// A cone pointing along the flight direction.
GameObject* nose(GameObject& root, const char* name, const glm::vec4& color, const glm::vec3& size, const glm::vec3& at) {
    // The same turn as lyingCapsule, bringing the cone's tip from +y to +z. The object is returned
    // so that a caller can turn it round again for a part that points backwards.
    GameObject* o = mesh(root, name, MeshKind::Cone, color, at, size);
    o->transform().setLocalEulerAngles({90, 0, 0});
    return o;
}

// Adds the shell component and points it at its burst. Shell can be any component with
// m_ExplosionParticles and m_ExplosionAudio; Skill6, Skill11 and Skill19 are given particles only
// and are wired by hand. The component is returned so that callers can fill further fields, as the
// 3x9 and blood shells do.
template <class Shell>
Shell* blastShell(GameObject& root, const BurstLook& look) {
    ParticleSystem* particles = burstChild(root, look);
    Shell* shell = root.addComponent<Shell>();
    shell->m_ExplosionParticles = particles;
    shell->m_ExplosionAudio = particles->getComponent<AudioSource>();
    return shell;
}

// A mark the blood shot leaves on a tank: a ring round it and particles, under the tank's root.
void bloodMark(GameObject& root, const glm::vec4& color, float gravity) {
    // Sizes and offsets here are thought out in world units and pass through belowRoot, because
    // the mark hangs under the scaled tank root; a raw value would come out at the wrong size.
    const glm::vec3 ring = TankCatalog::belowRoot({3.2f, 0.02f, 3.2f});
    // The factor multiplies the colour's own alpha: the blood red ends at 0.6, the healing green
    // at 0.9 * 0.6 = 0.54.
    mesh(root, "Ring", MeshKind::Cylinder, color * glm::vec4(1, 1, 1, 0.6f), TankCatalog::belowRoot({0, 0.1f, 0}), ring);
    ParticleSystem* drops = emitter(root, "Drops", color, 0.35f, 1.8f, 40, 0.8f);
    drops->main().gravityModifier = gravity;
    drops->shape().radius = 1.0f;
    drops->transform().setLocalPosition(TankCatalog::belowRoot({0, 1.2f, 0}));
    EffectParts::loopSound(root, SoundBank::kBloodSound);
    root.addComponent<Skill18Effect>();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Shells
// ---------------------------------------------------------------------------------------------
Prefab SkillShotTemplates::brokenTerrainBullet() {
    return Prefab("BrokenTerrainBullet", [](GameObject& root) {
        // A stone drill: a brown body behind a pale tip, throwing dust.
        lyingCapsule(root, "Body", kRock, {0.45f, 0.95f, 0.45f}, {0, 0, -0.2f});
        nose(root, "Tip", kDrillTip, {0.45f, 0.5f, 0.45f}, {0, 0, 0.42f});
        trail(root, kDust, 0.5f, 50, 0.45f);
        shellBody(root, 0.22f);
        // Its dust bursts without a sound.
        ParticleSystem* dust = burstChild(root, burstOf(kDust, 0.7f, 5.0f, 36, ExplosionLooks::kBulletSound));
        root.addComponent<Skill6>()->m_ExplosionParticles = dust;
    });
}

Prefab SkillShotTemplates::parallelBullet() {
    return Prefab("ParallelBullet", [](GameObject& root) {
        // Two of these leave side by side, 0.45 to either side of the barrel. With a trigger
        // radius of 0.2 each, 0.5 units stay clear between them, so the pair does not overlap at
        // the muzzle.
        lyingCapsule(root, "Mesh", kTwinCyan, {0.34f, 0.95f, 0.34f});
        trail(root, kTwinCyan * glm::vec4(1, 1, 1, 0.7f), 0.35f);
        shellBody(root, 0.2f);
        blastShell<Skill7>(root, burstOf(kTwinCyan, 0.5f, 5.0f, 24, ExplosionLooks::kBulletSound));
    });
}

Prefab SkillShotTemplates::bullet3x9() {
    return Prefab("Bullet3x9", [](GameObject& root) {
        mesh(root, "Mesh", MeshKind::Sphere, kPink, {}, glm::vec3(0.42f));
        ParticleSystem* streak = trail(root, kPink * glm::vec4(1, 1, 1, 0.75f), 0.28f, 50, 0.25f);
        streak->main().playOnAwake = false;  // the shell plays its trail as it starts
        // The smallest trigger of the shells, well inside the 0.42 wide mesh: nine of these leave
        // only 8 degrees apart, and wider spheres would crowd each other at the start.
        shellBody(root, 0.12f);
        Skill8* shell = blastShell<Skill8>(root, burstOf(kPink, 0.4f, 4.0f, 14, ExplosionLooks::kBulletSound));
        // With playOnAwake off the streak waits, so the shell needs this pointer to start it.
        shell->m_bullet = streak;
    });
}

Prefab SkillShotTemplates::highRangeBullet() {
    return Prefab("HighRangeBullet", [](GameObject& root) {
        lyingCapsule(root, "Mesh", kFlame, {0.5f, 1.25f, 0.5f});
        trail(root, kFlameTrail, 0.55f, 60, 0.3f);
        shellBody(root, 0.25f);
        // The only shot that takes a ready-made look unchanged, so a change to shellExplosion
        // shows here too.
        blastShell<Skill9>(root, ExplosionLooks::shellExplosion());
    });
}

Prefab SkillShotTemplates::bombChasing() {
    return Prefab("BombChasing", [](GameObject& root) {
        lyingCapsule(root, "Body", kRocketGreen, {0.36f, 1.0f, 0.36f}, {0, 0, -0.12f});
        nose(root, "Nose", kNose, {0.36f, 0.4f, 0.36f}, {0, 0, 0.5f});
        trail(root, kSmoke, 0.45f, 60, 0.6f)->main().gravityModifier = -0.1f;  // smoke drifts up
        shellBody(root, 0.22f);
        blastShell<Skill10>(root, burstOf(kRocketGreen, 0.7f, 6.0f, 32, ExplosionLooks::kShellSound));
    });
}

Prefab SkillShotTemplates::teleBullet() {
    return Prefab("TeleBullet", [](GameObject& root) {
        mesh(root, "Core", MeshKind::Sphere, kVioletCore, {}, glm::vec3(0.6f));
        // For the eye only: the halo is 1.2 across, while the trigger below spans 0.5, close to
        // the core's 0.6.
        mesh(root, "Halo", MeshKind::Sphere, kVioletGlow, {}, glm::vec3(1.2f));
        trail(root, kVioletCore * glm::vec4(1, 1, 1, 0.7f), 0.3f, 60, 0.45f);
        shellBody(root, 0.25f);
        ParticleSystem* landing = burstChild(root, burstOf(kVioletCore, 0.8f, 5.0f, 50, ExplosionLooks::kBulletSound));
        root.addComponent<Skill11>()->m_ExplosionParticles = landing;
    });
}

Prefab SkillShotTemplates::effStartTele() {
    // This recipe adds neither body nor collider, so the effect stays where it is placed and takes
    // no part in hits.
    return Prefab("EffStartTele", [](GameObject& root) {
        // On the ground where the tank left: a violet ring and sparkles rising from it.
        flatRing(root, "Ring", kVioletCore, 3.0f, -0.6f);
        ParticleSystem* sparkles = emitter(root, "Sparkles", kVioletCore, 0.3f, 1.2f, 60, 0.9f);
        sparkles->main().gravityModifier = -0.4f;
        sparkles->shape().radius = 1.3f;
        root.addComponent<Skill11Eff>();
    });
}

Prefab SkillShotTemplates::bounceBomb() {
    return Prefab("BounceBomb", [](GameObject& root) {
        mesh(root, "Mesh", MeshKind::Sphere, kBombBlack, {}, glm::vec3(kBounceBombRadius * 2));
        flatRing(root, "Band", kWarnRed, kBounceBombRadius * 2.3f, 0.0f);
        emitter(root, "Fuse", kFuse, 0.35f, 1.5f, 40, 0.3f)->transform().setLocalPosition({0, kBounceBombRadius, 0});
        // shellBody is not used here, since this bomb needs gravity and a collider that can
        // bounce.
        Rigidbody* body = root.addComponent<Rigidbody>();
        body->setMass(kShellMass);
        auto* capsule = root.addComponent<CapsuleCollider>();
        capsule->setRadius(kBounceBombRadius);
        // A height of twice the radius leaves no straight middle part, so the capsule is in effect
        // a sphere matching the mesh.
        capsule->setHeight(kBounceBombRadius * 2);
        // Bounciness counts only while the capsule is solid; a trigger passes through what it
        // touches.
        capsule->setBounciness(kBounceBombBounciness);
        capsule->setIsTrigger(true);  // made solid at its start, armed again later
        // Its blast reaches 30 units: the widest flash of all.
        blastShell<Skill13>(root, bombBurst(2.0f, 18.0f, 100));
    });
}

Prefab SkillShotTemplates::fireCracker() {
    return Prefab("FireCracker", [](GameObject& root) {
        lyingCapsule(root, "Mesh", kCrackerRed, {0.36f, 0.9f, 0.36f});
        // A gold band round its middle.
        mesh(root, "Stripe", MeshKind::Cylinder, kCrackerGold, {}, {0.4f, 0.15f, 0.4f})->transform().setLocalEulerAngles({90, 0, 0});
        // Fast but short-lived: at speed 3 for 0.25 seconds a spark gets about 0.75 units away,
        // which gives a spray round the cracker and not a long trail.
        ParticleSystem* sparks = emitter(root, "Sparks", kCrackerGold, 0.25f, 3.0f, 80, 0.25f);
        sparks->main().gravityModifier = 0.5f;
        shellBody(root, 0.2f);
        BurstLook look = burstOf(kCrackerGold, 0.35f, 9.0f, 60, SoundBank::kCrackleSound);
        blastShell<Skill15>(root, look);
    });
}

Prefab SkillShotTemplates::bombSmall() {
    return Prefab("BombSmall", [](GameObject& root) {
        mesh(root, "Mesh", MeshKind::Sphere, kBombBlack, {}, glm::vec3(0.7f));
        // 0.35 is half the mesh's 0.7, which puts the fuse on the ball's surface; move it along
        // with the mesh size.
        emitter(root, "Fuse", kFuse, 0.3f, 1.2f, 40, 0.25f)->transform().setLocalPosition({0, 0.35f, 0});
        shellBody(root, 0.25f);
        // Its blast reaches 15 units.
        blastShell<Skill16>(root, bombBurst(1.4f, 12.0f, 70));
    });
}

Prefab SkillShotTemplates::pushBullet() {
    return Prefab("PushBullet", [](GameObject& root) {
        mesh(root, "Wave", MeshKind::Sphere, kWave, {}, glm::vec3(1.0f));
        GameObject* ring = mesh(root, "Ring", MeshKind::Cylinder, kWaveRing, {}, {1.2f, 0.02f, 1.2f});
        ring->transform().setLocalEulerAngles({90, 0, 0});  // a ring facing the way it flies
        trail(root, kWaveRing * glm::vec4(1, 1, 1, 0.5f), 0.4f, 40, 0.3f);
        shellBody(root, 0.3f);
        // A shock wave: fast, pale and wide.
        BurstLook look = burstOf(kWaveRing, 0.6f, 12.0f, 70, SoundBank::kPushWaveSound);
        // Shorter than burstOf's 0.6: at speed 12 the wave spreads about 4.8 units instead of 7.2
        // and is gone sooner.
        look.lifetime = 0.4f;
        blastShell<Skill17>(root, look);
    });
}

Prefab SkillShotTemplates::bloodBullet() {
    return Prefab("BloodBullet", [](GameObject& root) {
        mesh(root, "Drop", MeshKind::Sphere, kBlood, {}, glm::vec3(0.55f));
        // nose() has already turned the cone forwards; this replaces that rotation, so the tip
        // trails behind the drop. The fins of the plane's bomb are turned the same way.
        nose(root, "Tail", kBlood, {0.42f, 0.5f, 0.42f}, {0, 0, -0.35f})->transform().setLocalEulerAngles({-90, 0, 0});
        trail(root, kBloodTrail, 0.38f, 55, 0.4f);
        shellBody(root, 0.22f);
        Skill18* shell = blastShell<Skill18>(root, burstOf(kBlood, 0.45f, 4.0f, 26, ExplosionLooks::kBulletSound));
        // Every blood shell carries both marks, so either can be left behind without the shell
        // knowing how they are built.
        shell->prefabBloodPlus = bloodPlus();
        shell->prefabBloodMinus = bloodMinus();
    });
}

// ---------------------------------------------------------------------------------------------
// What the shots leave
// ---------------------------------------------------------------------------------------------
Prefab SkillShotTemplates::bloodPlus() {
    return Prefab("BloodPlus", [](GameObject& root) { bloodMark(root, kHealGreen, -0.3f); });
}

Prefab SkillShotTemplates::bloodMinus() {
    // Positive gravity pulls the red drops down, where the healing mark's -0.3 lets its green ones
    // rise. Colour and gravity are all that differ between the two marks.
    return Prefab("BloodMinus", [](GameObject& root) { bloodMark(root, kBlood, 0.8f); });
}

Prefab SkillShotTemplates::plane() {
    return Prefab("BomberPlane", [](GameObject& root) {
        // Seen from above: a fuselage, wide wings with red roundels, a tail; it carries no
        // collider, so nothing on the ground meets it.
        mesh(root, "Fuselage", MeshKind::Capsule, kPlaneBody, {}, {0.7f, 3.2f, 0.7f})
            ->transform().setLocalEulerAngles({90, 0, 0});
        mesh(root, "Wings", MeshKind::Box, kPlaneWing, {0, 0, 0.2f}, {5.2f, 0.12f, 0.9f});
        // The wing's top face lies at 0.06, half its thickness of 0.12; a height of 0.08 keeps the
        // roundels above it and visible from the camera.
        for (float side : {-1.9f, 1.9f})
            mesh(root, "Roundel", MeshKind::Cylinder, kRoundel, {side, 0.08f, 0.2f}, {0.55f, 0.02f, 0.55f});
        mesh(root, "Tailplane", MeshKind::Box, kPlaneWing, {0, 0.1f, -1.4f}, {1.9f, 0.1f, 0.5f});
        mesh(root, "Fin", MeshKind::Box, kPlaneWing, {0, 0.45f, -1.4f}, {0.1f, 0.7f, 0.5f});
        mesh(root, "Propeller", MeshKind::Cylinder, kNose * glm::vec4(1, 1, 1, 0.5f), {0, 0, 1.65f}, {1.1f, 0.02f, 1.1f})
            ->transform().setLocalEulerAngles({90, 0, 0});
        // The drop point under the belly, aimed down and a little ahead.
        GameObject* drop = root.engine().createObject("FileBomb", &root.transform());
        // Below the fuselage, whose half thickness is 0.35, so a bomb appears outside the body.
        drop->transform().setLocalPosition({0, -0.45f, 0.2f});
        // A pitch of 75 degrees makes the point's forward direction about (0, -0.97, 0.26):
        // steeply down, with roughly a quarter as much movement ahead.
        drop->transform().setLocalEulerAngles({75, 0, 0});
        EffectParts::loopSound(root, SoundBank::kPlaneSound);
        Skill14* bomber = root.addComponent<Skill14>();
        bomber->prefabsBomb = planeBomb();
        // Points at the child made above, so the drop point moves and turns with the plane.
        bomber->fileBomb = &drop->transform();
    });
}

// The plane's bomb: a blast shell with the small bomb's values.
Prefab SkillShotTemplates::planeBomb() {
    return Prefab("PlaneBomb", [](GameObject& root) {
        lyingCapsule(root, "Mesh", kBombBlack, {0.4f, 0.8f, 0.4f});
        nose(root, "Fins", kWarnRed, {0.48f, 0.25f, 0.48f}, {0, 0, -0.4f})->transform().setLocalEulerAngles({-90, 0, 0});
        shellBody(root, 0.25f);
        // Eight of them fall in a row: each burst smaller than the small bomb's.
        blastShell<Skill16>(root, bombBurst(0.9f, 8.0f, 40));
    });
}

Prefab SkillShotTemplates::lightBullet() {
    return Prefab("LightBullet", [](GameObject& root) {
        LineRenderer* line = root.addComponent<LineRenderer>();
        // In world space the line's points are scene positions and do not turn with the root. The
        // EndLaser child does turn with it, and so marks the beam's end for whichever way the
        // muzzle faces.
        line->setUseWorldSpace(true);
        // The count comes first, since index 1 exists only once there are two points.
        line->setPositionCount(2);
        line->setPosition(1, {0, 0, kBeamLength});
        line->setWidth(0.7f, 0.45f);
        line->setColors(kLightGold, kLightWhite);
        // Unlit, so the beam keeps its brightness whatever the scene's lighting.
        line->material().setUnlit(true);
        GameObject* end = root.engine().createObject("EndLaser", &root.transform());
        end->transform().setLocalPosition({0, 0, kBeamLength});
        emitter(root, "Glow", kLightGold, 0.5f, 1.5f, 60, 0.3f);
        ParticleSystem* flash = burstChild(root, burstOf(kLightWhite, 0.7f, 6.0f, 40, ExplosionLooks::kBulletSound));
        // No body or collider is added: the component works from the line, the end point and the
        // flash, which must exist before they are assigned here.
        Skill19* beam = root.addComponent<Skill19>();
        beam->endLaser = &end->transform();
        beam->m_ExplosionParticles = flash;
        beam->gunLine = line;
    });
}

// The charge: a golden glow at the muzzle with sparks drawn into it. Found again by name.
Prefab SkillShotTemplates::fxSkLightBullet() {
    return Prefab("FX_SkLightBullet", [](GameObject& root) {
        mesh(root, "Glow", MeshKind::Sphere, kLightGold * glm::vec4(1, 1, 1, 0.6f), {}, glm::vec3(1.0f));
        // The negative speed sends particles inwards. They start up to 1.2 units out and cover 2.4
        // * 0.5 = 1.2 in their lifetime, so the outermost die just as they reach the centre. Keep
        // radius, speed and lifetime in that proportion, or sparks stop short or shoot past.
        ParticleSystem* gather = emitter(root, "Gather", kLightGold, 0.3f, -2.4f, 70, 0.5f);
        gather->shape().radius = 1.2f;
    });
}

namespace {

// The player's cannon and a competitor's kit name the skill shot templates alike.
template <class Holder>
void giveSkillShots(Holder& cannon) {
    using T = SkillShotTemplates;
    // Holder needs no common base, only members with exactly these names, so a shot added here
    // must be added to both TankShooting and CompetitorSkillKit or the build fails. The plane's
    // bomb and the blood marks are absent because their owners' prefabs already hold them.
    cannon.prefabBrokenTerrainBullet = T::brokenTerrainBullet();
    cannon.prefabParallelBullet = T::parallelBullet();
    cannon.prefab3x9Bullet = T::bullet3x9();
    cannon.prefabHighRangeBullet = T::highRangeBullet();
    cannon.prefabBombChasing = T::bombChasing();
    cannon.prefabTeleBullet = T::teleBullet();
    cannon.prefabEffStartTele = T::effStartTele();
    cannon.prefabBounceBomb = T::bounceBomb();
    cannon.prefabPlane = T::plane();
    cannon.prefabFireCracker = T::fireCracker();
    cannon.prefabBombSmall = T::bombSmall();
    cannon.prefabPushBullet = T::pushBullet();
    cannon.prefabBloodBullet = T::bloodBullet();
    cannon.prefabLightBullet = T::lightBullet();
    cannon.prefabFxSkLightBullet = T::fxSkLightBullet();
    // The one entry that comes from SkillTemplates and not from this class.
    cannon.prefabLatencies = SkillTemplates::quickReload();
}

} // namespace

// Covers the skill shots only; unlike competitorKit, it does not set the lasting skills' objects.
void SkillShotTemplates::equip(TankShooting& cannon) { giveSkillShots(cannon); }

CompetitorSkillKit SkillShotTemplates::competitorKit() {
    CompetitorSkillKit kit;
    giveSkillShots(kit);
    // Completes the kit with the lasting skills' objects, which giveSkillShots does not touch.
    SkillTemplates::equipLasting(kit);
    return kit;
}

} // namespace ta
