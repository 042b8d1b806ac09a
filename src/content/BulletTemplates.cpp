#include "content/BulletTemplates.h"

#include <array>
#include <string>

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
#include "projectiles/FxBullet.h"
#include "projectiles/LightningBolt.h"
#include "state/Tags.h"

namespace ta {

namespace {

// How each bullet type looks and how far a shell of it may fly before it bursts by itself.
struct ShellLook {
    const char* name;
    MeshKind mesh;
    glm::vec3 size;
    glm::vec4 color;
    float radius;     // collider
    float lifetime;   // seconds, for the stand-in burst
};

const std::array<ShellLook, BulletTemplates::kTypes>& looks() {
    static const std::array<ShellLook, BulletTemplates::kTypes> table{{
        {"BulletNormal", MeshKind::Sphere, {0.30f, 0.30f, 0.30f}, {1.0f, 0.92f, 0.35f, 1}, 0.2f, 0.3f},
        {"BulletCrane", MeshKind::Capsule, {0.28f, 0.45f, 0.28f}, {1.0f, 0.55f, 0.15f, 1}, 0.22f, 0.3f},
        {"BulletX5", MeshKind::Sphere, {0.22f, 0.22f, 0.22f}, {1.0f, 0.95f, 0.55f, 1}, 0.15f, 0.26f},
        {"BulletPhao", MeshKind::Capsule, {0.28f, 0.6f, 0.28f}, {0.75f, 0.55f, 1.0f, 1}, 0.2f, 0.3f},
        {"BulletBomb", MeshKind::Sphere, {0.45f, 0.45f, 0.45f}, {1.0f, 0.35f, 0.20f, 1}, 0.25f, 2.0f},
        {"BulletLienThanh", MeshKind::Sphere, {0.26f, 0.26f, 0.26f}, {0.3f, 0.95f, 0.95f, 1}, 0.18f, 0.3f},
        {"BulletSplit", MeshKind::Sphere, {0.38f, 0.38f, 0.38f}, {1.0f, 0.35f, 0.75f, 1}, 0.22f, 0.3f},
        {"BulletVolley", MeshKind::Sphere, {0.26f, 0.26f, 0.26f}, {0.45f, 0.6f, 1.0f, 1}, 0.18f, 0.3f},
        {"BulletHoming", MeshKind::Capsule, {0.26f, 0.55f, 0.26f}, {0.7f, 1.0f, 0.3f, 1}, 0.2f, 3.0f},
        {"BulletLaser", MeshKind::Box, {0.12f, 0.12f, 10.0f}, {1.0f, 0.25f, 0.2f, 1.0f}, 0.0f, 1.0f},
    }};
    return table;
}

constexpr float kBombBounciness = 0.3f;  // the bomb hops towards its targets before it arms
constexpr float kFuseBeyondBall = 0.08f;  // the fuse reaches this much further than the ball around it
constexpr float kFuseAboveGround = 0.04f; // and ends this far above the ground the ball rests on
constexpr int kLaserType = 9;
constexpr int kBombType = 4;
constexpr float kShellMass = 0.2f;
constexpr float kLaserReach = 10.0f;
constexpr float kBeamWidth = 0.3f;
constexpr float kLookScale = 1.8f;      // a shell's look over its table size
constexpr float kTrailSeconds = 0.14f;  // how long a streak lingers
constexpr float kTrailRate = 90.0f;     // puffs a second
constexpr float kTrailWidth = 0.7f;     // of the look's width

// Until a bullet's effect component has its own contact and range rules, the shell simply
// bursts on its first contact with something other than its shooter's side, or at its range.
class StandInBurst : public Component {
public:
    float lifetime = 0.3f;

    void start() override { engine().destroy(&gameObject(), lifetime); }
    void onTriggerEnter(Collider& other) override {
        if (other.isTrigger() || burst_) return;
        const GameObject& hit = other.attachedRigidbody() ? other.attachedRigidbody()->gameObject() : other.gameObject();
        if (gameObject().compareTag(Tags::kShellPlayer) && hit.compareTag(Tags::kPlayer)) return;
        burst_ = true;
        if (ParticleSystem* p = PlayerShell::explosionParticles(gameObject())) {
            p->transform().setParent(nullptr);
            p->play();
            engine().destroy(&p->gameObject(), p->main().duration);
        }
        engine().destroy(&gameObject());
    }

private:
    bool burst_ = false;
};

template <class Fx>
void addEffect(GameObject& root, float lifetime) {
    Fx* fx = root.addComponent<Fx>();
    if constexpr (!requires { fx->idTank; }) root.addComponent<StandInBurst>()->lifetime = lifetime;
}

void addEffectFor(int type, GameObject& root, float lifetime) {
    switch (type) {
    case 0: addEffect<FxBullet1>(root, lifetime); break;
    case 1: addEffect<FxBullet6>(root, lifetime); break;
    case 2: addEffect<FxBullet2>(root, lifetime); break;
    case 3: addEffect<FxBullet8>(root, lifetime); break;
    case 4: addEffect<FxBullet4>(root, lifetime); break;
    case 5: addEffect<FxBullet5>(root, lifetime); break;
    case 6: addEffect<FxBullet9>(root, lifetime); break;
    case 7: addEffect<FxBullet7>(root, lifetime); break;
    case 8: addEffect<FxBullet10>(root, lifetime); break;
    default: addEffect<FxBullet3>(root, lifetime); break;
    }
}

// Bullet types whose burst has a sound; the effect finds it on the particles' object.
bool hasBurstSound(int type) { return type == 1 || type == 4 || type == 5 || type == 7 || type == 8; }

void addBurstParticles(Engine& engine, GameObject& root, int type, const glm::vec4& color) {
    GameObject* o = engine.createObject(PlayerShell::kParticlesName, &root.transform());
    if (hasBurstSound(type)) o->addComponent<AudioSource>("ShellBurst");
    ParticleSystem* p = o->addComponent<ParticleSystem>();
    p->main().duration = 0.5f;
    p->main().startLifetime = 0.4f;
    p->main().startSpeed = 4.0f;
    p->main().startSize = 0.25f;
    p->main().startColor = color;
    p->main().playOnAwake = false;
    p->emission().rateOverTime = 0;
    p->emission().burstCount = 14;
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
    addEffectFor(kLaserType, root, l.lifetime);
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
    body->setMass(kShellMass);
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
    addBurstParticles(engine, root, type, l.color);
    // After the burst: the effects take the shell's first particles as its burst.
    addTrail(engine, root, l);
    addEffectFor(type, root, l.lifetime);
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
