/*
 * Builds two templates out of plain unlit meshes, one for a tank's arrival and one for a boss.
 * Each template holds a function that fills the root object it is given, using a shared helper for
 * the mesh parts. The arrival also gets a burst of particles and a lifetime component, while the
 * boss mark has no timer of its own.
 */
#include "content/CampaignLooks.h"

#include <cmath>
#include <string>

#include "platform/Engine.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/render/MeshRenderer.h"
#include "projectiles/EffectLifetime.h"

namespace ta {

namespace {

constexpr glm::vec4 kArrivalColor{0.45f, 0.85f, 1.0f, 0.55f};
constexpr glm::vec4 kArrivalSparks{0.7f, 0.95f, 1.0f, 1.0f};
constexpr glm::vec4 kGold{1.0f, 0.78f, 0.15f, 1.0f};
constexpr glm::vec4 kGoldGlow{1.0f, 0.85f, 0.3f, 0.45f};
constexpr int kCrownSpikes = 5;
constexpr float kCrownHeight = 2.2f;  // hull heights above the hull's centre: over the turret

// Position and scale are local to the parent, so a part follows whatever moves or scales that
// parent. The name serves both the object and its material.
GameObject* piece(Engine& engine, const std::string& name, Transform& parent, const glm::vec3& at,
                  const glm::vec3& scale, MeshKind mesh, const glm::vec4& color) {
    GameObject* o = engine.createObject(name, &parent);
    o->transform().setLocalPosition(at);
    o->transform().setLocalScale(scale);
    Material m(name, color);
    m.setUnlit(true);
    o->addComponent<MeshRenderer>(mesh, m);
    return o;
}

} // namespace

Prefab CampaignLooks::arrivalEffect() {
    return Prefab("TankAppear", [](GameObject& root) {
        Engine& engine = root.engine();
        piece(engine, "Beam", root.transform(), {0, 2.0f, 0}, {2.6f, 4.0f, 2.6f}, MeshKind::Cylinder, kArrivalColor);
        piece(engine, "Ring", root.transform(), {0, 0.06f, 0}, {4.2f, 0.04f, 4.2f}, MeshKind::Cylinder, kArrivalColor);
        auto* sparks = root.addComponent<ParticleSystem>();
        auto& main = sparks->main();
        main.duration = kArrivalSeconds;
        main.looping = false;
        main.startLifetime = 0.8f;
        main.startSpeed = 3.5f;
        main.startSize = 0.35f;
        main.startColor = kArrivalSparks;
        main.gravityModifier = -0.4f;  // they rise
        main.playOnAwake = true;
        // With no steady rate, the sparks come only from the burst; each lives 0.8 seconds, within
        // the effect's 1.2.
        sparks->emission().rateOverTime = 0;
        sparks->emission().burstCount = 30;
        sparks->shape().radius = 1.2f;
        root.addComponent<EffectLifetime>()->seconds = kArrivalSeconds;
    });
}

Prefab CampaignLooks::bossMark() {
    return Prefab("BossMark", [](GameObject& root) {
        Engine& engine = root.engine();
        Transform& r = root.transform();
        // In a unit box the underside is at -0.5, so -0.45 puts the ring just above it, and widths
        // over 1 let it show around the hull.
        piece(engine, "BossRing", r, {0, -0.45f, 0}, {1.45f, 0.05f, 1.3f}, MeshKind::Cylinder, kGoldGlow);
        GameObject* crown = engine.createObject("Crown", &r);
        crown->transform().setLocalPosition({0, kCrownHeight, 0});
        piece(engine, "CrownBand", crown->transform(), {0, 0, 0}, {0.45f, 0.22f, 0.35f}, MeshKind::Cylinder, kGold);
        for (int i = 0; i < kCrownSpikes; ++i) {
            // Spikes stand 72 degrees apart: spike 0 is at x 0, z 0.15, and spike 1 at about x
            // 0.18, z 0.05. The unequal radii follow the oval band.
            const float a = 6.2831853f * static_cast<float>(i) / kCrownSpikes;
            piece(engine, "CrownSpike" + std::to_string(i), crown->transform(),
                  {0.19f * std::sin(a), 0.3f, 0.15f * std::cos(a)}, {0.1f, 0.4f, 0.08f}, MeshKind::Cone, kGold);
        }
    });
}

} // namespace ta
