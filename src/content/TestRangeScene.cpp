/*
 * Builds a test scene in code and reports what happened in it as numbers. The definition carries a
 * build function as its stage; when that runs, it zeroes the bomb counter, makes one root object
 * and hangs the ground, spinners, target, beam and plane below it. After that the objects act
 * through their own components. The bomb count lives outside the scene, while beam hits are worked
 * out on request from the target's lost health, so they need the target to still exist.
 */
#include "content/TestRangeScene.h"

#include "content/EffectParts.h"
#include "content/ExplosionLooks.h"
#include "content/HazardTemplates.h"
#include "content/TankCatalog.h"
#include "platform/Engine.h"
#include "platform/effects/LineRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"  // completes the Bullet types a collider holds
#include "platform/render/MeshRenderer.h"
#include "player/TankHealth.h"
#include "projectiles/BomberPlane.h"
#include "projectiles/LaserBulletScript.h"

namespace ta {

namespace {

// Turns its object about the vertical axis; scaling by the frame time keeps the speed the same at
// any frame rate.
class Spinner : public Component {
public:
    float degreesPerSecond = 90.0f;
    void update() override { transform().rotate({0.0f, degreesPerSecond * Time::deltaTime(), 0.0f}); }
};

const glm::vec4 kGroundColor{0.36f, 0.40f, 0.34f, 1};
const glm::vec4 kPlaneColor{0.42f, 0.50f, 0.32f, 1};
const glm::vec4 kPlaneWingColor{0.36f, 0.43f, 0.27f, 1};

constexpr float kGroundSize = 60.0f;
constexpr glm::vec3 kBeamAt{0, 0.6f, 0};      // looking down +Z at the target
constexpr glm::vec3 kTargetAt{0, 0, 5};       // well inside the beam's 10 units
constexpr glm::vec3 kPlaneAt{-15, 3.5f, 10};  // far enough off that no bomb's blast reaches the target
constexpr int kTargetType = 0;

int bombsDropped = 0;

void buildGround(Engine& engine, Transform& root) {
    GameObject* ground = engine.createObject("Ground", &root);
    ground->transform().setLocalScale({kGroundSize, 1, kGroundSize});
    ground->addComponent<MeshRenderer>(MeshKind::Plane, Material("RangeGround", kGroundColor));
    BoxCollider* floor = ground->addComponent<BoxCollider>();
    floor->setSize({1, 1, 1});
    // Set half a unit down, the one-unit-high box has its top face at height 0, level with the
    // ground object's origin.
    floor->setCenter({0, -0.5f, 0});
}

void buildSpinners(Engine& engine, Transform& root) {
    for (int i = 0; i < 8; ++i) {
        GameObject* o = engine.createObject("Spinner" + std::to_string(i), &root);
        o->transform().setLocalPosition({static_cast<float>(i) * 2.0f, 0.0f, -6.0f});
        // Each spinner turns 30 degrees per second faster than the one before: index 0 at 30,
        // index 7 at 240.
        o->addComponent<Spinner>()->degreesPerSecond = 30.0f * static_cast<float>(i + 1);
    }
}

// A player's tank body that only takes hits: it neither drives nor fires.
void buildTarget(Engine& engine, Transform& root) {
    GameObject* target = engine.createObject("Target", &root);
    target->transform().setLocalPosition(kTargetAt);
    TankCatalog::buildBody(*target, kTargetType, true);
    TankCatalog::addHullCollider(*target, kTargetType);
    target->addComponent<TankHealth>()->idTank = kTargetType;
}

void buildBeam(Engine& engine, Transform& root) {
    GameObject* beam = engine.createObject("LaserBullet", &root);
    beam->transform().setLocalPosition(kBeamAt);
    ExplosionLooks::styleLaser(*beam->addComponent<LineRenderer>(), false);
    beam->addComponent<LaserBulletScript>();  // removes itself after its second
}

// Each bomb is counted as it is made; it removes itself on its first contact or after its lifetime.
Prefab rangeBomb() {
    const Prefab bomb = HazardTemplates::bomb();
    // The wrapper keeps its own copy of the bomb prefab, because the build function runs after
    // rangeBomb has returned.
    return Prefab(bomb.name(), [bomb](GameObject& root) {
        ++bombsDropped;
        bomb.build(root);
    });
}

void buildPlane(Engine& engine, Transform& root) {
    GameObject* plane = engine.createObject("BomberPlane", &root);
    plane->transform().setLocalPosition(kPlaneAt);
    EffectParts::mesh(*plane, "Fuselage", MeshKind::Capsule, kPlaneColor, {}, {0.7f, 0.7f, 3.2f});
    EffectParts::mesh(*plane, "Wings", MeshKind::Box, kPlaneWingColor, {0, 0, 0.2f}, {5.2f, 0.12f, 0.9f});
    // An empty child marks the release point 0.6 below the plane's centre, so it moves along with
    // the plane.
    GameObject* drop = engine.createObject("FileBomb", &plane->transform());
    drop->transform().setLocalPosition({0, -0.6f, 0});
    auto* bomber = plane->addComponent<BomberPlane>();
    bomber->prefabsBomb = rangeBomb();
    bomber->fileTransform = &drop->transform();
    // The plane itself never stops: the range that made it removes it once its last bomb is away.
    constexpr float kWorkSeconds = BomberPlane::kBombs * BomberPlane::kDropEvery;
    // Scheduled at build time: the bomb count times the drop interval, plus half a second so that
    // the last drop is not cut short.
    engine.destroy(plane, kWorkSeconds + TestRangeScene::kPlaneStaysAfterLastDrop);
}

void buildTestRange(Engine& engine) {
    // The counter outlives the scene, so without this a rebuilt range would carry on from the old
    // total.
    bombsDropped = 0;
    GameObject* root = engine.createObject(TestRangeScene::kName);
    buildGround(engine, root->transform());
    buildSpinners(engine, root->transform());
    buildTarget(engine, root->transform());
    buildBeam(engine, root->transform());
    buildPlane(engine, root->transform());
}

} // namespace

SceneDefinition TestRangeScene::definition() {
    SceneDefinition def;
    def.name = kName;
    def.buildIndex = 100;
    def.stages.push_back(buildTestRange);
    return def;
}

int TestRangeScene::planeBombs() { return bombsDropped; }

// Divides the health lost by the damage of one beam hit in whole numbers: if a hit took 10, a loss
// of 30 or of 35 would both read as 3. Damage from any other source would be counted as beam hits
// too, so the bombs have to fall out of the target's reach. The result is 0 when the target or its
// health is not found.
int TestRangeScene::beamHits(const Engine& engine) {
    const GameObject* target = engine.find(kTargetPath);
    const TankHealth* health = target ? target->getComponent<TankHealth>() : nullptr;
    if (!health) return 0;
    return (health->m_StartingHealth - health->m_CurrentHealth) / LaserBulletScript::kDamage;
}

// The leading comma means the text must be appended after an existing field: five bombs and two
// hits give ,"plane_bombs":5,"beam_hits":2.
std::string TestRangeScene::resultFields(const Engine& engine) {
    return ",\"plane_bombs\":" + std::to_string(planeBombs()) + ",\"beam_hits\":" + std::to_string(beamHits(engine));
}

} // namespace ta
