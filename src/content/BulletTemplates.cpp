#include "content/BulletTemplates.h"

#include <array>
#include <string>

#include "content/ExplosionLooks.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioSource.h"
#include "platform/effects/LineRenderer.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"  // completes the Bullet types a collider holds
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "player/PlayerShell.h"
#include "projectiles/BombFuse.h"
#include "projectiles/FxBullet.h"
#include "projectiles/LightningBolt.h"

namespace ta {

namespace {

// How each bullet type looks.
struct ShellLook {
    const char* name;
    MeshKind mesh;
    glm::vec3 size;
    glm::vec4 color;
    float radius;  // collider
};

const std::array<ShellLook, BulletTemplates::kTypes>& looks() {
    static const std::array<ShellLook, BulletTemplates::kTypes> table{{
        {"BulletNormal", MeshKind::Sphere, {0.30f, 0.30f, 0.30f}, {1.0f, 0.92f, 0.35f, 1}, 0.2f},
        {"BulletCrane", MeshKind::Capsule, {0.28f, 0.45f, 0.28f}, {1.0f, 0.55f, 0.15f, 1}, 0.22f},
        {"BulletX5", MeshKind::Sphere, {0.22f, 0.22f, 0.22f}, {1.0f, 0.95f, 0.55f, 1}, 0.15f},
        {"BulletPhao", MeshKind::Capsule, {0.28f, 0.6f, 0.28f}, {0.75f, 0.55f, 1.0f, 1}, 0.2f},
        {"BulletBomb", MeshKind::Sphere, {0.45f, 0.45f, 0.45f}, {1.0f, 0.35f, 0.20f, 1}, 0.25f},
        {"BulletLienThanh", MeshKind::Sphere, {0.26f, 0.26f, 0.26f}, {0.3f, 0.95f, 0.95f, 1}, 0.18f},
        {"BulletSplit", MeshKind::Sphere, {0.38f, 0.38f, 0.38f}, {1.0f, 0.35f, 0.75f, 1}, 0.22f},
        {"BulletVolley", MeshKind::Sphere, {0.26f, 0.26f, 0.26f}, {0.45f, 0.6f, 1.0f, 1}, 0.18f},
        {"BulletHoming", MeshKind::Capsule, {0.26f, 0.55f, 0.26f}, {0.7f, 1.0f, 0.3f, 1}, 0.2f},
        {"BulletLaser", MeshKind::Box, {0.12f, 0.12f, 10.0f}, {1.0f, 0.25f, 0.2f, 1.0f}, 0.0f},
    }};
    return table;
}

// The bomb lands and slides towards its targets rather than hopping: one that meets a tank
// before it arms stops against the hull instead of bouncing off, and goes off there when it arms.
constexpr float kBombBounciness = 0.0f;
constexpr float kFuseBeyondBall = 0.08f;  // the fuse reaches this much further than the ball around it
constexpr float kFuseAboveGround = 0.04f; // and ends this far above the ground the ball rests on
constexpr int kLaserType = 9;
constexpr int kBombType = 4;
constexpr float kShellMass = 0.2f;
// So light that a bomb stopping against a tank does not shove it away: it rests touching the hull
// and its fuse, armed, finds the tank.
constexpr float kBombMass = 0.01f;
constexpr float kLaserReach = 10.0f;
constexpr float kBeamWidth = 0.3f;
constexpr float kLookScale = 1.8f;      // a shell's look over its table size
constexpr float kTrailSeconds = 0.14f;  // how long a streak lingers
constexpr float kTrailRate = 90.0f;     // puffs a second
constexpr float kTrailWidth = 0.7f;     // of the look's width

// The effect component of each bullet type; null for the laser, which is no explosive bullet.
ExplosiveBullet* addEffectFor(int type, GameObject& root) {
    switch (type) {
    case 0: return root.addComponent<FxBullet1>();
    case 1: return root.addComponent<FxBullet6>();
    case 2: return root.addComponent<FxBullet2>();
    case 3: return root.addComponent<FxBullet8>();
    case 4: return root.addComponent<FxBullet4>();
    case 5: return root.addComponent<FxBullet5>();
    case 6: return root.addComponent<FxBullet9>();
    case 7: return root.addComponent<FxBullet7>();
    case 8: return root.addComponent<FxBullet10>();
    default: root.addComponent<FxBullet3>(); return nullptr;
    }
}

// Bullet types whose burst has a sound; the effect finds it on the particles' object.
bool hasBurstSound(int type) { return type == 1 || type == 4 || type == 5 || type == 7 || type == 8; }

ParticleSystem* addBurstParticles(Engine& engine, GameObject& root, int type, const glm::vec4& color) {
    GameObject* o = engine.createObject(PlayerShell::kParticlesName, &root.transform());
    if (hasBurstSound(type)) o->addComponent<AudioSource>(ExplosionLooks::kBulletSound);
    ParticleSystem* p = o->addComponent<ParticleSystem>();
    p->main().duration = 0.5f;
    p->main().startLifetime = 0.4f;
    p->main().startSpeed = 4.0f;
    p->main().startSize = 0.25f;
    p->main().startColor = color;
    p->main().playOnAwake = false;
    p->emission().rateOverTime = 0;
    p->emission().burstCount = 14;
    return p;
}

// A short fading streak behind a flying shell, so the eye can follow it.
void addTrail(Engine& engine, GameObject& root, const ShellLook& l) {
    GameObject* o = engine.createObject("Trail", &root.transform());
    ParticleSystem* p = o->addComponent<ParticleSystem>();
    p->main().duration = 1.0f;
    p->main().looping = true;
    p->main().startLifetime = kTrailSeconds;
    p->main().startSpeed = 0.0f;
    p->main().startSize = l.size.x * kLookScale * kTrailWidth;
    p->main().startColor = glm::mix(l.color, glm::vec4(1.0f), 0.35f);
    p->main().simulationSpace = ParticleSystem::SimulationSpace::World;
    p->emission().rateOverTime = kTrailRate;
    p->emission().burstCount = 0;
    p->shape().radius = 0.0f;
}

// The beam: its line from the muzzle to what it meets (the effect moves the far end), and the
// lightning that plays along it to a hit.
void buildBeam(GameObject& root, const ShellLook& l) {
    LineRenderer* line = root.addComponent<LineRenderer>();
    line->setPositionCount(2);
    line->setUseWorldSpace(false);
    line->setPosition(1, {0, 0, kLaserReach});
    line->setWidth(kBeamWidth, kBeamWidth * 0.6f);
    line->setColors(l.color, glm::vec4(1.0f, 0.95f, 0.9f, 0.9f));
    line->material().setUnlit(true);
    root.addComponent<LightningBolt>();
    addEffectFor(kLaserType, root);
}

void buildShell(GameObject& root, int type) {
    Engine& engine = root.engine();
    const ShellLook& l = looks()[static_cast<size_t>(type)];
    if (type == kLaserType) {
        buildBeam(root, l);
        return;
    }
    // The look is larger than the collider: a shell the eye can follow, hits decided as before.
    GameObject* mesh = engine.createObject("Mesh", &root.transform());
    mesh->transform().setLocalScale(l.size * kLookScale);
    // Capsules lie along the flight direction.
    if (l.mesh == MeshKind::Capsule) mesh->transform().setLocalEulerAngles({90, 0, 0});
    Material m(l.name, l.color);
    m.setUnlit(true);
    mesh->addComponent<MeshRenderer>(l.mesh, m)->setCastsShadows(false);

    Rigidbody* body = root.addComponent<Rigidbody>();
    body->setMass(type == kBombType ? kBombMass : kShellMass);
    body->setUseGravity(type == kBombType);
    if (type == kBombType) {
        // A solid ball to bounce and rest on, and above its foot the fuse that the bomb arms: armed
        // on the ground, the fuse does not touch the ground, so the bomb waits there as a mine and
        // goes off on the first tank that meets it. Upright, whatever it hits, so the fuse stays up.
        auto* ball = root.addComponent<SphereCollider>();
        ball->setRadius(l.radius);
        ball->setBounciness(kBombBounciness);
        auto* fuse = root.addComponent<CapsuleCollider>();
        fuse->setRadius(l.radius + kFuseBeyondBall);
        fuse->setHeight((l.radius + kFuseBeyondBall) * 2.0f);
        fuse->setCenter({0, kFuseBeyondBall + kFuseAboveGround, 0});
        fuse->setBounciness(kBombBounciness);
        fuse->setIsTrigger(true);
        body->setConstraints(kFreezeRotation);
    } else {
        auto* c = root.addComponent<SphereCollider>();
        c->setRadius(l.radius);
        c->setIsTrigger(true);
    }
    ExplosionLooks::ensureSounds(engine);
    ParticleSystem* particles = addBurstParticles(engine, root, type, l.color);
    addTrail(engine, root, l);
    ExplosiveBullet* fx = addEffectFor(type, root);
    if (type == kBombType) root.addComponent<BombFuse>();
    fx->m_ExplosionParticles = particles;
    fx->m_ExplosionAudio = particles->gameObject().getComponent<AudioSource>();
}

} // namespace

Prefab BulletTemplates::bullet(int type) {
    if (type < 0 || type >= kTypes) {
        Log::warn("content", "no bullet type {}; using type 0", type);
        type = 0;
    }
    return Prefab(looks()[static_cast<size_t>(type)].name, [type](GameObject& root) { buildShell(root, type); });
}

std::vector<Prefab> BulletTemplates::all() {
    std::vector<Prefab> v;
    for (int t = 0; t < kTypes; ++t) v.push_back(bullet(t));
    return v;
}

} // namespace ta
