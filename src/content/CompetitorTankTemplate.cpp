#include "content/CompetitorTankTemplate.h"

#include <array>
#include <string>

#include "ai/CompetitorHealth.h"
#include "ai/CompetitorMovement.h"
#include "ai/CompetitorShooting.h"
#include "combat/TankLayout.h"
#include "content/PlayerTankTemplate.h"
#include "content/SkillFirePoints.h"
#include "content/SkillShotTemplates.h"
#include "content/SoundBank.h"
#include "content/TankCatalog.h"
#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/PhysicsWorld.h"  // completes the Bullet types a collider holds
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace ta {

namespace {

// The fire sound of each bullet type, the child of "Audios" the cannon plays.
constexpr std::array<const char*, TankCatalog::kTypes> kCannonSounds{
    "BulletNormal", "BulletCrane", "Bulletx5", "BulletPhao", "BulletBomb",
    "BulletLienThanh", "Bullet1x3", "Bullet3Timesx3", "BulletDuoi", "BulletLaser"};

constexpr float kTankMass = 10.0f;
constexpr int kBomberType = 4;
constexpr float kBomberWanderRadius = 25.0f;
constexpr float kBomberNewPositionSeconds = 3.0f;
constexpr float kTankDrag = 4.0f;
constexpr glm::vec4 kInvisibleColor{1.0f, 0.6f, 0.6f, 0.25f};
constexpr glm::vec4 kMastColor{0.15f, 0.15f, 0.15f, 1.0f};
// The bright mark of each type, on its arrow and its pennant: warm and violet hues, none of them
// the player's cyan, so the player's tank is the only one marked in cyan.
constexpr std::array<glm::vec4, TankCatalog::kTypes> kMarkColors{{
    {1.00f, 0.30f, 0.22f, 1}, {1.00f, 0.62f, 0.12f, 1}, {1.00f, 0.92f, 0.20f, 1}, {0.85f, 0.35f, 1.00f, 1},
    {1.00f, 0.45f, 0.70f, 1}, {0.62f, 0.48f, 1.00f, 1}, {1.00f, 0.78f, 0.55f, 1}, {1.00f, 0.20f, 0.55f, 1},
    {0.80f, 1.00f, 0.30f, 1}, {1.00f, 1.00f, 1.00f, 1},
}};

Material hullMaterial(int type) {
    const TankCatalog::Look& l = TankCatalog::look(type);
    return Material(l.name + "Hull", l.competitorColor);
}

// Ordered by type, so the entry at index t is the hull material of type t.
std::vector<Material> allHullMaterials() {
    std::vector<Material> v;
    for (int t = 0; t < TankCatalog::kTypes; ++t) v.push_back(hullMaterial(t));
    return v;
}


void addBody(GameObject& root, int type) {
    Rigidbody* body = root.addComponent<Rigidbody>();
    body->setMass(kTankMass);
    body->setDrag(kTankDrag);
    // Gravity is off and the height is frozen below, so the tank keeps the height at which it is
    // placed.
    body->setUseGravity(false);
    // The movement component turns the tank itself; contacts may only push it over the ground.
    body->setConstraints(kFreezePositionY | kFreezeRotation);
    TankCatalog::addHullCollider(root, type);
}

void addAgent(GameObject& root) {
    NavMeshAgent* agent = root.addComponent<NavMeshAgent>();
    agent->radius = CompetitorTankTemplate::kAgentRadius;
    agent->areaMask = CompetitorMovement::kWalkableMask;
    // With both updates off the agent does not move or turn the tank itself, so it cannot compete
    // with the movement component and the rigid body over the same transform.
    agent->updatePosition = false;
    agent->updateRotation = false;
}


void addHealth(GameObject& root, int type) {
    CompetitorHealth* health = root.addComponent<CompetitorHealth>();
    health->idTank = type;
    health->prefabFloatingText = PlayerTankTemplate::damageNumber();
    health->materialInvisible = Material("CompetitorInvisible", kInvisibleColor);
    health->materialTank = allHullMaterials();
    health->m_ExplosionPrefab = PlayerTankTemplate::explosion();
    const TankCatalog::HealthBar bar = TankCatalog::buildHealthBar(root);
    health->m_Slider = bar.slider;
    health->m_FillImage = bar.fill;
}

void addCannon(GameObject& root, Transform& turret, int type) {
    Transform* firePoints = turret.find("FirePoints");
    if (firePoints) TankCatalog::addMuzzles(*firePoints, type, PlayerTankTemplate::muzzleCount(type));
    CompetitorShooting* cannon = turret.gameObject().addComponent<CompetitorShooting>();
    cannon->idTank = type;
    cannon->pickBullet = type;
    cannon->itTank = &root.transform();
    cannon->fireTransform.resize(TankCatalog::kTypes);
    if (firePoints) cannon->fireTransform[static_cast<size_t>(type)] = firePoints;
    // The skill shots leave from the same fire points as the player's.
    cannon->skillShootTransform = SkillFirePoints::build(turret, type);
    cannon->skillTemplates = SkillShotTemplates::competitorKit();
}

const glm::vec4& markColor(int type) {
    return kMarkColors[static_cast<size_t>(type >= 0 && type < TankCatalog::kTypes ? type : 0)];
}

// A mast with a pennant in the type's mark on the hull's back: no player's tank has one.
void addPennant(Engine& engine, Transform& hull, int type) {
    const TankCatalog::Look& l = TankCatalog::look(type);
    GameObject* mast = engine.createObject("PennantMast", &hull);
    mast->transform().setLocalPosition(
        TankCatalog::belowRoot({l.hullSize.x * 0.3f, l.hullSize.y + 0.9f, -l.hullSize.z * 0.35f}));
    mast->transform().setLocalScale(TankCatalog::belowRoot({0.06f, 1.5f, 0.06f}));
    mast->addComponent<MeshRenderer>(MeshKind::Cylinder, Material("PennantMast", kMastColor));
    GameObject* pennant = engine.createObject("Pennant", &hull);
    pennant->transform().setLocalPosition(
        TankCatalog::belowRoot({l.hullSize.x * 0.3f, l.hullSize.y + 1.4f, -l.hullSize.z * 0.35f - 0.3f}));
    pennant->transform().setLocalScale(TankCatalog::belowRoot({0.04f, 0.4f, 0.6f}));
    Material mark("Pennant", markColor(type));
    mark.setUnlit(true);
    pennant->addComponent<MeshRenderer>(MeshKind::Box, mark);
}

} // namespace

void CompetitorTankTemplate::equip(GameObject& root, int type) {
    Engine& engine = root.engine();
    addBody(root, type);
    addAgent(root);
    addHealth(root, type);
    if (Transform* audios = root.transform().find("Audios")) {
        for (const char* name : kCannonSounds) engine.createObject(name, audios)->addComponent<AudioSource>(name);
        for (const std::string& name : SoundBank::skillShotSounds())
            engine.createObject(name, audios)->addComponent<AudioSource>(name);
    }
    Transform* hull = TankLayout::hull(root.transform());
    Transform* turret = TankLayout::turret(root.transform());
    if (turret) addCannon(root, *turret, type);
    if (hull) addPennant(engine, *hull, type);
    TankCatalog::addMarker(root, markColor(type), false);
    CompetitorMovement* movement = root.addComponent<CompetitorMovement>();
    if (type == kBomberType) {
        // A bomb arms 1.3 s after it leaves: the bomber wanders wide of its target so that it is
        // seldom pressed against it, where its bombs are born inside the target's hull.
        movement->radius = kBomberWanderRadius;
        movement->timeToTakeNewPosition = kBomberNewPositionSeconds;
    }
}

} // namespace ta
